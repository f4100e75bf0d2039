/*
 * Walks a project folder for assets that carry GUIDs, and turns the result into map file text and
 * back. Scan collects the entries, Format writes them one per line, and Parse reads such text into
 * a lookup from GUID to project path. Scan and Parse both check GUIDs with IsValidGuid and keep
 * the first of two equal ones. A bad file or line costs a log message and its own entry, and the
 * rest is still handled.
 */
#include "engine/assets/GuidIndex.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "engine/assets/AssetPaths.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"

namespace engine {

bool GuidIndex::IsValidGuid(std::string_view text) {
    if (text.size() != GuidLength) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

std::string GuidIndex::NewGuid() {
    static std::random_device device;
    static std::mt19937_64 rng(device());
    static const char* hex = "0123456789abcdef";
    std::string out(GuidLength, '0');
    for (std::size_t i = 0; i < GuidLength; i += 16) {
        // Each 64-bit draw fills 16 digits, lowest four bits first: a draw ending in 0x2f puts
        // "f2" at out[i]. Two draws, at i = 0 and i = 16, fill all 32.
        std::uint64_t bits = rng();
        for (std::size_t j = 0; j < 16; ++j, bits >>= 4)
            out[i + j] = hex[bits & 15];
    }
    return out;
}

namespace {
// The GUID an asset file carries, "" when it has none.
std::string GuidOf(const std::filesystem::path& jsonFile) {
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Read(jsonFile, doc, &error)) {
        Log::Errorf("GUID scan: {}", error);
        return {};
    }
    // A document that is no object, or has no "$guid" key, simply carries no GUID, so both return
    // without a log line.
    if (!doc.is_object()) return {};
    auto it = doc.find("$guid");
    if (it == doc.end()) return {};
    // is_string has to come first: get_ref throws on a value of another type.
    if (!it->is_string() || !GuidIndex::IsValidGuid(it->get_ref<const std::string&>())) {
        Log::Errorf("GUID scan: file '{}': \"$guid\" must be 32 hex digits, found {}", jsonFile.string(),
                    it->dump());
        return {};
    }
    return it->get<std::string>();
}
}  // namespace

std::vector<GuidEntry> GuidIndex::Scan(const std::filesystem::path& projectFolder) {
    std::vector<GuidEntry> entries;
    std::error_code ec;
    if (!std::filesystem::is_directory(projectFolder, ec)) return entries;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(projectFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no fixed order. Sorting makes the same file win on each run when two
    // assets share a GUID.
    std::sort(files.begin(), files.end());

    std::unordered_map<std::string, std::filesystem::path> seen;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        std::filesystem::path asset = file;
        std::string guid;
        constexpr std::string_view meta = ".meta.json";
        // Sidecars are tested before plain JSON because they end in ".json" too. For
        // "coin.png.meta.json" (18 characters) the last 10 are cut, which gives the asset
        // "coin.png" in the same folder.
        if (name.size() > meta.size() && name.compare(name.size() - meta.size(), meta.size(), meta) == 0) {
            asset = file.parent_path() / name.substr(0, name.size() - meta.size());
            if (!std::filesystem::exists(asset, ec)) {
                Log::Warningf("GUID scan: '{}' describes a file that does not exist; skipped", file.string());
                continue;
            }
            guid = GuidOf(file);
        } else if (file.extension() == ".json") {
            guid = GuidOf(file);
        } else {
            continue;  // non-JSON files get their GUID from a sidecar
        }
        if (guid.empty()) continue;
        // On a repeat, emplace changes nothing and `it` points at the first asset, which the
        // message then names.
        auto [it, fresh] = seen.emplace(guid, asset);
        if (!fresh) {
            Log::Errorf("GUID scan: '{}' repeats GUID {} of '{}'; left out of the map", asset.string(), guid,
                        it->second.string());
            continue;
        }
        entries.push_back({guid, AssetPaths::ProjectPathOf(asset), asset});
    }
    return entries;
}

// Takes the entries by value, so sorting leaves the caller's order alone.
std::string GuidIndex::Format(std::vector<GuidEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const GuidEntry& a, const GuidEntry& b) { return a.projectPath < b.projectPath; });
    std::string out;
    for (const auto& e : entries) {
        out += e.guid;
        out += e.projectPath;
        out += '\n';
    }
    return out;
}

std::unordered_map<std::string, std::string> GuidIndex::Parse(std::string_view text,
                                                              std::string_view fileForMessages) {
    std::unordered_map<std::string, std::string> map;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos: `line` is then the whole remainder, and
        // emptying `text` ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // A line of exactly 32 characters has no room for a path, so the shortest line accepted
        // has 33.
        if (line.size() <= GuidLength || !IsValidGuid(line.substr(0, GuidLength))) {
            Log::Errorf("GUID map '{}', line {}: expected 32 hex digits and a path, found '{}'; skipped",
                        fileForMessages, lineNo, line);
            continue;
        }
        std::string guid(line.substr(0, GuidLength));
        if (!map.emplace(guid, std::string(line.substr(GuidLength))).second)
            Log::Errorf("GUID map '{}', line {}: GUID {} is listed twice; the first line is kept",
                        fileForMessages, lineNo, guid);
    }
    return map;
}

}  // namespace engine
