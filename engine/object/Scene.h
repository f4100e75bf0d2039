#pragma once
// Scenes own their root objects in sibling order. The SceneManager (one per Application) keeps
// the loaded scenes, the active one (where new objects go) and the scene whose objects survive
// scene changes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    int BuildIndex() const { return buildIndex_; }
    void SetBuildIndex(int index) { buildIndex_ = index; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }

    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }

    // Destroys every object of the scene now (their OnDisable / OnDestroy run).
    void DestroyAllObjects();

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    std::string name_;
    std::string path_;
    int handle_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene* CreateScene(std::string name);
    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int index) const;
    Scene* DontDestroyOnLoadScene() const { return dontDestroy_.get(); }

    // Moves a root object (or the root of the given object) into the surviving scene.
    void DontDestroyOnLoad(GameObject* object);
    // Moves a root object into another scene.
    void MoveGameObjectToScene(GameObject* object, Scene* scene);
    // Destroys the scene's objects and removes it. The last scene cannot be removed.
    bool UnloadScene(Scene* scene);

    // First active object with that name: loaded scenes in order, then the surviving scene.
    GameObject* FindObject(std::string_view name) const;
    // Every scene that holds objects, the surviving one last.
    std::vector<Scene*> AllScenes() const;

    Event<Scene*> SceneLoaded;
    Event<Scene*> SceneUnloaded;
    Event<Scene*, Scene*> ActiveSceneChanged;

    void DestroyEverything();

private:
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace engine
