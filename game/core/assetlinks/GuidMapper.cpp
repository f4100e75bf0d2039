/*
 * Keeps one process-wide table from GUID to project path, held in a function-local static and
 * filled on the first lookup. GuidToAssetPath goes through Parse, which reads the file once and
 * returns at once from then on, until Reset empties the table.
 */
#include "game/core/assetlinks/GuidMapper.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/GuidIndex.h"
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
// Registers Reset with the SingletonRegistry once per run. Reset clears the tracked flag as well,
// so the next parse registers it again.
void MarkParsed() {
    MapState& s = State();
    s.parsed = true;
    if (!s.tracked) {
        s.tracked = true;
        detail::SingletonRegistry::Track([] { GuidMapper::Reset(); });
    }
}
}  // namespace

std::string GuidMapper::GuidsPath() {
    return engine::AssetPaths::GuidsPath().string();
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
        // A missing file also counts as parsed; otherwise every lookup would try the file and log
        // the error again.
        MarkParsed();
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ParseText(text.str(), path);
    MarkParsed();
}

// Adds to the map without clearing it or marking it parsed, so entries put in by an earlier direct
// call win over the same GUIDs in the file.
void GuidMapper::ParseText(std::string_view text, std::string_view fileForMessages) {
    auto& map = State().map;
    for (auto& [guid, path] : engine::GuidIndex::Parse(text, fileForMessages)) {
        if (map.count(guid)) {
            engine::Log::Errorf("GUID map '{}': GUID {} is listed twice; the first line is kept",
                                fileForMessages, guid);
            continue;
        }
        map.emplace(guid, std::move(path));
    }
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    Parse();
    auto it = State().map.find(std::string(guid));
    return it == State().map.end() ? std::string() : it->second;
}

}  // namespace Quorvin
