#pragma once
// Loading and unloading scenes from files. A scene file ("<name>.scene.json") holds
//     {"$guid": "...", "roots": [ ...root object nodes, nested templates allowed... ]}
// in the format of templates (detail/TreeIO.h). The build list, "SceneList.json" in the project
// folder, gives each scene its build index:
//     {"scenes": ["Scenes/Loading.scene.json", "Scenes/Main.scene.json"]}
// A scene's name is its file name without kind ("Main").
//
// Asynchronous loads read the file over the next frames (progress up to 0.9), then wait for
// AllowSceneActivation, then make the objects (all fields set first, then Awake / OnEnable) and
// finish. Single mode unloads every other loaded scene and makes the new one active; additive mode
// leaves the active scene as it is. Unloading destroys the scene's objects on a later frame.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/object/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneLoader {
public:
    // Scene files by build index (paths inside the project folder, or absolute).
    static const std::vector<std::filesystem::path>& BuildList();
    // Replaces the build list read from SceneList.json (tests, tools).
    static void SetBuildList(std::vector<std::filesystem::path> files);
    static int SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }
    // Build index of a scene by name ("Main") or by path; -1 when it is not listed.
    static int BuildIndexOf(std::string_view nameOrPath);

    // Loads at once (no frames pass). nullptr (after logging) when the scene cannot be loaded.
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // nullptr (after logging) when there is no such scene in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    // nullptr (after logging) when the scene is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
};

}  // namespace engine
