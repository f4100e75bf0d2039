#pragma once
// Where assets live. The project folder holds data assets, templates, scenes and the scene list;
// its "Resources" sub-folder is what Resources::Load reads by resource path. The raw-files folder
// holds files packaged as they are, among them the "guids" map and the fonts that the build
// writes. Both default to the program's own assets folder: "assets" beside the executable, or
// beside the folder that holds it (the build puts its programs in app/, tests/ and bench/ next to
// the assets it copies there), so a copied build runs without the source tree. Both are settable
// (tests point them at temporary folders).
//
// File kinds, by name: "<name>.asset.json" data asset, "<name>.prefab.json" template,
// "<name>.scene.json" scene; any other file may be an asset through a loader registered with
// Resources (its GUID then sits in "<file>.meta.json" beside it).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind { None, DataAsset, Template, Scene, Other };

class AssetPaths {
public:
    static const std::filesystem::path& ProjectFolder();
    static void SetProjectFolder(std::filesystem::path folder);
    static std::filesystem::path ResourcesFolder() { return ProjectFolder() / "Resources"; }
    static const std::filesystem::path& RawFilesFolder();
    static void SetRawFilesFolder(std::filesystem::path folder);
    // The program's assets folder, as found beside the executable (see above).
    static const std::filesystem::path& ProgramAssetsFolder();
    // The packaged GUID map.
    static std::filesystem::path GuidsPath() { return RawFilesFolder() / "guids"; }

    // The kind of an asset file by its name; None for sidecars and plain JSON without a kind.
    static AssetKind KindOf(const std::filesystem::path& file);
    // The name an asset goes by: the file name without extension and kind ("Main" for
    // "Scenes/Main.scene.json").
    static std::string AssetNameOf(const std::filesystem::path& file);
    // Project path as the GUID map lists it: "assets/" + the path inside the project folder, with
    // the ".json" of the engine's own formats dropped ("assets/Resources/UI/Menu.prefab"), so
    // the last extension names the kind.
    static std::string ProjectPathOf(const std::filesystem::path& file);
    // The reverse: the file of a project path (empty when it does not start with "assets/" or
    // would leave the project folder).
    static std::filesystem::path FileOfProjectPath(std::string_view projectPath);
};

}  // namespace engine
