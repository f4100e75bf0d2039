#include "game/core/assetlinks/GuidMapper.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin {
namespace {
struct MapState {
    std::unordered_map<std::string, std::string> map;
    bool parsed = false;
    bool tracked = false;
};
MapState& State() {
    static MapState state;
    return state;
}
std::string& Folder() {
    static std::string folder = "assets";
    return folder;
}
void MarkParsed() {
    MapState& s = State();
    s.parsed = true;
    if (!s.tracked) {
        s.tracked = true;
        detail::SingletonRegistry::Track([] { GuidMapper::Reset(); });
    }
}
bool IsHexGuid(std::string_view text) {
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
bool IsBlank(std::string_view line) {
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string GuidMapper::GuidsPath() {
    return (std::filesystem::path(Folder()) / "guids").string();
}
void GuidMapper::SetRawFilesFolder(std::string folder) {
    Folder() = std::move(folder);
}
const std::string& GuidMapper::RawFilesFolder() {
    return Folder();
}

const std::unordered_map<std::string, std::string>& GuidMapper::GuidMap() {
    return State().map;
}
bool GuidMapper::IsParsed() {
    return State().parsed;
}

void GuidMapper::Reset() {
    State().map.clear();
    State().parsed = false;
    State().tracked = false;
}

void GuidMapper::Parse() {
    if (State().parsed) return;
    std::string path = GuidsPath();
    // Packaged files reached by address: on the desktop they are plain files.
    if (const std::size_t scheme = path.find("file://"); scheme != std::string::npos) path.erase(scheme, 7);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("GuidMapper.Error can't find file : " + path);
        MarkParsed();
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ParseText(text.str());
    MarkParsed();
}

void GuidMapper::ParseText(std::string_view text) {
    auto& map = State().map;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        if (IsBlank(line)) continue;
        const std::string where = "guids line " + std::to_string(lineNumber) + ": ";
        if (line.size() < GuidLength) {
            engine::Log::Warning(where + "shorter than a GUID; skipped");
            continue;
        }
        const std::string guid(line.substr(0, GuidLength));
        if (!IsHexGuid(guid)) {
            engine::Log::Warning(where + "\"" + guid + "\" is not a GUID of 32 hex digits; skipped");
            continue;
        }
        if (map.count(guid)) {
            engine::Log::Warning(where + "GUID " + guid + " is listed twice; the first path is kept");
            continue;
        }
        map.emplace(guid, std::string(line.substr(GuidLength)));
    }
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    Parse();
    auto it = State().map.find(std::string(guid));
    return it == State().map.end() ? std::string() : it->second;
}

}  // namespace Quorvin
