/*
 * Decides where asset files live and converts between files on disk and project paths that start
 * with "assets/". The project and raw folders both fall back, on first use, to the assets folder
 * found near the executable, and setting either one resets the AssetDatabase. ProjectPathOf drops
 * the final ".json" of the known asset kinds and FileOfProjectPath puts it back, so a new kind has
 * to be added to both directions.
 */
#include "engine/assets/AssetPaths.h"

#include <optional>

#include "engine/assets/detail/AssetDatabase.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
std::optional<std::filesystem::path>& Project() {
    static std::optional<std::filesystem::path> p;
    return p;
}
std::optional<std::filesystem::path>& Raw() {
    static std::optional<std::filesystem::path> p;
    return p;
}
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
constexpr std::string_view ProjectPrefix = "assets/";
}  // namespace

const std::filesystem::path& AssetPaths::ProgramAssetsFolder() {
    // Runs once. For a program at /opt/app/bin/tool it tries /opt/app/bin/assets, then
    // /opt/app/assets; failing both, the result depends on the working directory.
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec)
            for (const std::filesystem::path& dir : {exe.parent_path(), exe.parent_path().parent_path()})
                if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        Log::Errorf("AssetPaths: no assets folder beside the program ('{}'); using ./assets", exe.string());
        return std::filesystem::path("assets");
    }();
    return folder;
}

const std::filesystem::path& AssetPaths::ProjectFolder() {
    if (!Project()) Project() = ProgramAssetsFolder();
    return *Project();
}

void AssetPaths::SetProjectFolder(std::filesystem::path folder) {
    // The new folder is stored before the reset, so lookups made from then on already see it.
    Project() = std::move(folder);
    detail::AssetDatabase::Get().Reset();
}

const std::filesystem::path& AssetPaths::RawFilesFolder() {
    if (!Raw()) Raw() = ProgramAssetsFolder();
    return *Raw();
}

void AssetPaths::SetRawFilesFolder(std::filesystem::path folder) {
    Raw() = std::move(folder);
    detail::AssetDatabase::Get().Reset();
}

AssetKind AssetPaths::KindOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The double suffixes must be tested before plain ".json", which would match them all:
    // "hero.prefab.json" is a Template, "hero.json" is None and "hero.png" is Other.
    if (EndsWith(name, ".meta.json")) return AssetKind::None;
    if (EndsWith(name, ".asset.json")) return AssetKind::DataAsset;
    if (EndsWith(name, ".prefab.json")) return AssetKind::Template;
    if (EndsWith(name, ".scene.json")) return AssetKind::Scene;
    if (EndsWith(name, ".json")) return AssetKind::None;
    return AssetKind::Other;
}

std::string AssetPaths::AssetNameOf(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // ".json" comes last, or "hero.prefab.json" would give "hero.prefab" instead of "hero".
    for (std::string_view kind : {".asset.json", ".prefab.json", ".scene.json", ".json"})
        if (EndsWith(name, kind)) return name.substr(0, name.size() - kind.size());
    auto dot = name.rfind('.');
    // A leading dot does not start an extension, so ".hidden" keeps its whole name.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string AssetPaths::ProjectPathOf(const std::filesystem::path& file) {
    // Works on the text of the paths alone, so the file need not exist.
    std::string rel = file.lexically_relative(ProjectFolder()).generic_string();
    if (KindOf(file) != AssetKind::Other && EndsWith(rel, ".json") && KindOf(file) != AssetKind::None)
        rel.resize(rel.size() - 5);
    return std::string(ProjectPrefix) + rel;
}

std::filesystem::path AssetPaths::FileOfProjectPath(std::string_view projectPath) {
    // An empty path signals refusal. Otherwise "assets/ui/hero.prefab" becomes ui/hero.prefab.json
    // below the project folder, while "assets/a.png" keeps its name; whether the file exists is
    // left to the caller.
    if (projectPath.substr(0, ProjectPrefix.size()) != ProjectPrefix) return {};
    // Only files inside the project folder; the GUID map is a file, and files are outside input.
    if (!detail::AssetLocator::IsContainedPath(projectPath.substr(ProjectPrefix.size()))) return {};
    std::filesystem::path file = ProjectFolder() / std::string(projectPath.substr(ProjectPrefix.size()));
    const std::string name = file.filename().string();
    if (EndsWith(name, ".asset") || EndsWith(name, ".prefab") || EndsWith(name, ".scene")) file += ".json";
    return file;
}

}  // namespace engine
