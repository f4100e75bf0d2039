#pragma once
// Finding asset files: by resource path under the Resources folder, and by GUID through the
// packaged "guids" map (with one look at the files themselves for GUIDs the map lacks, so assets
// added since the last build are found too).
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetPaths.h"

namespace engine::detail {

class AssetLocator {
public:
    // The file at a resource path ("Prefabs/Enemy"), trying the kinds in the order `prefer`
    // suggests and then the `extra` extensions; empty when there is none, and empty with a log
    // line when the path would leave the Resources folder.
    std::filesystem::path FindResource(std::string_view resourcePath, AssetKind prefer,
                                       const std::vector<std::string>& extra) const;
    std::filesystem::path FileOfGuid(std::string_view guid);
    // The GUID of a file (from the map, or its sidecar "<file>.meta.json"); empty when unknown.
    std::string GuidOfFile(const std::filesystem::path& file);
    void Reset();

    // True for a relative path that stays inside its folder: no "..", no leading '/', no NUL byte.
    // Paths in data are outside input; any other is refused.
    static bool IsContainedPath(std::string_view relative);

    // "assets/Resources/X.asset.json": how files are named in messages.
    static std::string Display(const std::filesystem::path& file);

private:
    void ReadGuidMap();

    std::unordered_map<std::string, std::filesystem::path> guidToFile_;
    std::unordered_map<std::string, std::string> fileToGuid_;
    bool guidMapRead_ = false;
    bool scanned_ = false;
};

}  // namespace engine::detail
