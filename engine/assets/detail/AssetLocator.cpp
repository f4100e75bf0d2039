/*
 * Turns resource paths and GUIDs into files, and files back into GUIDs. Both GUID directions share
 * two tables filled on demand: the packaged map is read at the first GUID question, and the
 * project folder is scanned at most once, when FileOfGuid meets a GUID the map lacks. Reset
 * empties the tables and both flags, so the next question starts from the disk again. Resource
 * lookups use none of this state and probe the disk on each call.
 */
#include "engine/assets/detail/AssetLocator.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/GuidIndex.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"

namespace engine::detail {

std::string AssetLocator::Display(const std::filesystem::path& file) {
    std::filesystem::path rel = file.lexically_relative(AssetPaths::ProjectFolder());
    // The comparison is purely lexical; a file outside the project folder, or one with no relative
    // form, is shown by its full path.
    if (rel.empty() || *rel.begin() == "..") return file.string();
    return "assets/" + rel.generic_string();
}

void AssetLocator::Reset() {
    guidToFile_.clear();
    fileToGuid_.clear();
    guidMapRead_ = false;
    scanned_ = false;
}

bool AssetLocator::IsContainedPath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos)
        return false;
    // Whole segments are compared, split at either slash: "a/../b" is refused at its second
    // segment, while "a..b" passes.
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path AssetLocator::FindResource(std::string_view resourcePath, AssetKind prefer,
                                                 const std::vector<std::string>& extra) const {
    if (resourcePath.empty()) return {};
    if (!IsContainedPath(resourcePath)) {
        Log::Errorf("Resource path '{}' leaves the Resources folder; refused", resourcePath);
        return {};
    }
    const std::filesystem::path base = AssetPaths::ResourcesFolder() / std::string(resourcePath);
    std::vector<std::string> suffixes;
    if (prefer == AssetKind::Template)
        suffixes = {".prefab.json", ".asset.json"};
    else
        suffixes = {".asset.json", ".prefab.json"};
    // The extra extensions go first only when the caller prefers AssetKind::Other; otherwise both
    // JSON suffixes win over them.
    suffixes.insert(prefer == AssetKind::Other ? suffixes.begin() : suffixes.end(), extra.begin(),
                    extra.end());
    std::error_code ec;
    for (const auto& suffix : suffixes) {
        std::filesystem::path file = base;
        file += suffix;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

void AssetLocator::ReadGuidMap() {
    if (guidMapRead_) return;
    // Set before reading, so a missing map is not looked for again until Reset.
    guidMapRead_ = true;
    std::string text;
    const std::filesystem::path path = AssetPaths::GuidsPath();
    if (!JsonFile::ReadText(path, text)) return;  // no packaged map (yet): the scan stands in
    for (auto& [guid, projectPath] : GuidIndex::Parse(text, path.string())) {
        std::filesystem::path file = AssetPaths::FileOfProjectPath(projectPath);
        if (file.empty()) continue;
        fileToGuid_[file.string()] = guid;
        guidToFile_.emplace(guid, std::move(file));
    }
}

std::filesystem::path AssetLocator::FileOfGuid(std::string_view guid) {
    ReadGuidMap();
    auto it = guidToFile_.find(std::string(guid));
    if (it == guidToFile_.end() && !scanned_) {
        scanned_ = true;
        // What is on disk replaces what the map said about the same GUID; GUIDs the scan does not
        // find keep their map entry.
        for (auto& e : GuidIndex::Scan(AssetPaths::ProjectFolder())) {
            fileToGuid_[e.file.string()] = e.guid;
            guidToFile_.insert_or_assign(e.guid, e.file);
        }
        it = guidToFile_.find(std::string(guid));
    }
    return it == guidToFile_.end() ? std::filesystem::path() : it->second;
}

std::string AssetLocator::GuidOfFile(const std::filesystem::path& file) {
    ReadGuidMap();
    auto it = fileToGuid_.find(file.string());
    if (it != fileToGuid_.end()) return it->second;
    // Found in neither table: the sidecar is read on each such call, as its answer is not stored.
    nlohmann::json meta;
    std::filesystem::path sidecar = file;
    sidecar += ".meta.json";
    if (JsonFile::Read(sidecar, meta) && meta.is_object() && meta.contains("$guid") &&
        meta["$guid"].is_string())
        return meta["$guid"].get<std::string>();
    return {};
}

}  // namespace engine::detail
