#pragma once
// The GUID map of asset links: GUID -> project path, read once from the packaged raw file
// "guids" (one line per asset: the 32-hex-digit GUID followed at once by the project path).
// Read when the game starts and again on demand by every lookup (at once when done). A missing
// file is logged once and every link then resolves to the empty path. The map belongs to one
// run: it is dropped with the Application, so a new Application reads it again.
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quorvin {

class GuidMapper {
public:
    static constexpr std::size_t GuidLength = 32;

    // The folder of raw files packaged with the game (engine::AssetPaths), combined with "guids".
    static std::string GuidsPath();

    static void Parse();
    // The project path of the GUID; empty when the map does not hold it.
    static std::string GuidToAssetPath(std::string_view guid);

    static const std::unordered_map<std::string, std::string>& GuidMap();
    static bool IsParsed();
    // Forgets the map (it is read again on the next lookup).
    static void Reset();

    // Fills the map from the text of a "guids" file. Lines that break the format (shorter than
    // a GUID and a path, a GUID that is not 32 hex digits, a GUID already listed) are skipped with
    // a log line.
    static void ParseText(std::string_view text, std::string_view fileForMessages = "guids");
};

}  // namespace Quorvin
