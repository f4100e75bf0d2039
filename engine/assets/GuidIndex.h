#pragma once
// GUIDs of assets and the "guids" map file. Every asset carries a 32-hex-digit GUID: a JSON
// asset in its top-level "$guid" key, any other file in "<file>.meta.json" beside it
// ({"$guid": "..."}). The map file lists one asset per line: the GUID, then at once (no separator)
// the asset's project path (see AssetPaths::ProjectPathOf), lines sorted by path.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct GuidEntry {
    std::string guid;
    std::string projectPath;
    std::filesystem::path file;
};

class GuidIndex {
public:
    static constexpr std::size_t GuidLength = 32;

    static bool IsValidGuid(std::string_view text);
    // A fresh random GUID (lowercase hex).
    static std::string NewGuid();

    // Every asset under `projectFolder` that carries a GUID. Assets without one are left out; a
    // malformed or repeated GUID is logged (naming both files) and that asset left out.
    static std::vector<GuidEntry> Scan(const std::filesystem::path& projectFolder);
    // The map file text for `entries`.
    static std::string Format(std::vector<GuidEntry> entries);
    // GUID -> project path from map file text. Empty lines are skipped; a line shorter than a
    // GUID, a malformed GUID or a repeated GUID is skipped with a log line naming the line.
    static std::unordered_map<std::string, std::string> Parse(std::string_view text,
                                                              std::string_view fileForMessages);
};

}  // namespace engine
