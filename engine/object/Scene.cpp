/*
 * Keeps the list of scenes, the active one, and a separate scene for objects that should outlive
 * the unloading of their own. Scenes own their root objects, and moving a root between scenes goes
 * through GameObject::Reattach. Clearing a scene destroys its roots one at a time, each leaving
 * roots_ through its own DestroyNow. Changes of the active scene and unloading are announced
 * through events.
 */
#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() { DestroyAllObjects(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::DestroyAllObjects() {
    // Destroy from the back so a root's OnDestroy that looks at later roots still finds them.
    while (!roots_.empty()) Object::DestroyImmediate(roots_.back().get());
}

SceneManager::SceneManager() : dontDestroy_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
    active_ = CreateScene("Untitled");
}

SceneManager::~SceneManager() { DestroyEverything(); }

void SceneManager::DestroyEverything() {
    for (auto& s : scenes_) s->DestroyAllObjects();
    if (dontDestroy_) dontDestroy_->DestroyAllObjects();
}

Scene* SceneManager::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), nextHandle_++));
    Scene* s = scenes_.back().get();
    if (!active_) active_ = s;
    return s;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // The separate scene can never become active, so new root objects do not land in it by
    // default.
    if (!scene || scene == dontDestroy_.get() || !scene->IsLoaded()) return false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return false;
    Scene* old = active_;
    active_ = scene;
    // Choosing the scene that is already active succeeds but raises no event.
    if (old != scene) ActiveSceneChanged.Raise(old, scene);
    return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[index].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) const {
    for (auto& s : scenes_)
        if (s->BuildIndex() == index) return s.get();
    return nullptr;
}

// Climbs to the topmost parent because MoveGameObjectToScene refuses children; calling this on a
// grandchild therefore moves the whole hierarchy.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();
    MoveGameObjectToScene(object, dontDestroy_.get());
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (!object || !scene) return;
    if (object->Parent()) {
        Log::Warning("Only root objects can move to another scene: " + object->Name());
        return;
    }
    // Without this return, Reattach would move the object to the end of its own scene's roots.
    if (object->GetScene() == scene) return;
    object->Reattach(nullptr, scene);
}

bool SceneManager::UnloadScene(Scene* scene) {
    // Only pointers are compared here, so null or a scene not in the list returns false before
    // anything is read from it.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return false;
    if (scenes_.size() == 1) {
        Log::Warning("The last loaded scene cannot be unloaded: " + scene->Name());
        return false;
    }
    scene->DestroyAllObjects();
    scene->SetLoaded(false);
    // Holds the scene until the function returns, so listeners of both events below can still read
    // it although it has left scenes_.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) {
        active_ = scenes_.front().get();
        ActiveSceneChanged.Raise(scene, active_);
    }
    SceneUnloaded.Raise(scene);
    return true;
}

namespace {
GameObject* FindIn(GameObject* g, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!g->ActiveInHierarchy()) return nullptr;
    if (g->Name() == name) return g;
    for (const auto& c : g->Children())
        if (GameObject* f = FindIn(c.get(), name)) return f;
    return nullptr;
}
}  // namespace

// Each root's subtree is searched completely before the next root. With roots A and X, where A has
// a child also named X, looking for X returns the child. The separate scene comes last.
GameObject* SceneManager::FindObject(std::string_view name) const {
    for (Scene* s : AllScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* f = FindIn(root, name)) return f;
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(dontDestroy_.get());
    return out;
}

}  // namespace engine
