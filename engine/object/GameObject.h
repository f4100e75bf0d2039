#pragma once
// GameObject: a named node of a scene with a transform, components and children. Parents own
// their children and scenes own their root objects; everything else refers by Ref<T>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object at the root of the active scene, or under `parent` (keeping a default
    // local pose). The transform type may be replaced (e.g. by a UI rect transform).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    // Finds an active object by exact name in every loaded scene (roots first, then depth-first).
    static GameObject* Find(std::string_view name);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), HookMaskOf<T>());
        return raw;
    }
    // For factories that know the hook mask (the type registry, cloning).
    Component* AddComponent(std::unique_ptr<Component> component, std::uint32_t hooks);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first in sibling order; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Transform* GetTransform() const { return transform_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    Scene* GetScene() const { return scene_; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Swaps the transform for another kind, keeping the local pose and the children.
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Application;
    friend class Component;

    GameObject(std::string name, std::unique_ptr<Transform> transform);

    void Attach(std::unique_ptr<Component> component, std::uint32_t hooks);
    void DestroyNow() override;
    void RemoveComponent(Component* c);
    // Moves ownership of this object under `newParent` (nullptr = root of `scene`).
    void Reattach(GameObject* newParent, Scene* scene, int siblingIndex = -1);
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool beingDestroyed_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
