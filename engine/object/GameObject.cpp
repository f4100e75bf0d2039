/*
 * Builds, moves, toggles and destroys game objects, whose ownership sits in one list: the parent's
 * children_ or, for a root, the scene's roots_. Create and Reattach put an object into such a
 * list; Detach takes it out and hands the ownership to its caller. SetActive and Reattach settle
 * the active flags of the subtree first and only then let the Application adjust the components.
 * Teardown runs in stages and holds a Ref, because the object may disappear during a stage.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Application.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
    name_ = std::move(name);
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->hooks_ = 0;
    // The transform must stay the first component: ReplaceTransform overwrites components_[0]
    // without searching.
    components_.push_back(std::move(transform));
}

// Components are popped one by one because a vector promises no order for destroying its elements;
// the transform, added first, goes last.
GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Application* app = Application::Current();
    assert(app && "GameObject::Create needs an Application");
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject* g = owned.get();
    GameObject* parentObject = parent ? parent->GetGameObject() : nullptr;
    if (parentObject) {
        g->scene_ = parentObject->scene_;
        g->parent_ = parentObject;
        parentObject->children_.push_back(std::move(owned));
    } else {
        Scene* scene = app->Scenes().GetActiveScene();
        g->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    // An object created under an inactive parent starts inactive: activeSelf_ is true, the
    // parent's flag is false, so the result is false.
    g->activeInHierarchy_ = g->activeSelf_ && (!g->parent_ || g->parent_->activeInHierarchy_);
    g->transform_->MarkDirty();
    app->UpdateLiveness(g->transform_);
    return g;
}

GameObject* GameObject::Find(std::string_view name) {
    Application* app = Application::Current();
    return app ? app->Scenes().FindObject(name) : nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::uint32_t hooks) {
    Component* raw = component.get();
    Attach(std::move(component), hooks);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t hooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->hooks_ = hooks;
    components_.push_back(std::move(component));
    Application::Current()->UpdateLiveness(c);
}

void GameObject::RemoveComponent(Component* c) {
    Application* app = Application::Current();
    // The component may be gone once Disable returns, so the Ref is tested before c is used again.
    // The search comes after OnDestroy for a similar reason: that hook can change components_, and
    // an iterator taken earlier could be invalid.
    Ref<Component> guard(c);
    app->Disable(c);
    if (!guard) return;
    c->OnDestroyInternal();
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    Application::Current()->RefreshTree(this);
}

// Works from the top down, since each child reads the flag its parent has just received. With the
// parent off, a child whose activeSelf_ is true still gets false, and gets true again once the
// parent is back on.
void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

namespace {
void DisableTree(Application* app, GameObject* g) {
    Ref<GameObject> guard(g);
    for (std::size_t i = 0; i < g->Components().size() && guard; ++i) app->Disable(g->Components()[i].get());
    for (std::size_t i = 0; guard && i < g->Children().size(); ++i) DisableTree(app, g->Children()[i].get());
}
void DestroyHooks(GameObject* g) {
    Ref<GameObject> guard(g);
    for (std::size_t i = 0; i < g->Components().size() && guard; ++i) {
        Component* c = g->Components()[i].get();
        c->OnDestroyInternal();
    }
    for (std::size_t i = 0; guard && i < g->Children().size(); ++i) DestroyHooks(g->Children()[i].get());
}
}  // namespace

// Disables the whole subtree before the first OnDestroy of this pass, and detaches last, so hooks
// still find the object under its parent or scene. beingDestroyed_ turns a nested call from one of
// those hooks into a no-op.
void GameObject::DestroyNow() {
    if (beingDestroyed_) return;
    beingDestroyed_ = true;
    Application* app = Application::Current();
    Ref<GameObject> guard(this);
    activeInHierarchy_ = false;
    DisableTree(app, this);
    if (!guard) return;
    DestroyHooks(this);
    if (!guard) return;
    std::unique_ptr<GameObject> self = Detach();
    // `self` frees this object, its components and its children here.
}

// Returns null when no list holds the object. On success scene_ and the active flags keep their
// old values, so a caller that keeps the object alive has to refresh them, as Reattach does.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (scene_) list = &scene_->roots_;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::Reattach(GameObject* newParent, Scene* scene, int siblingIndex) {
    const bool wasActive = activeInHierarchy_;
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    auto& list = newParent ? newParent->children_ : scene->roots_;
    // The index counts positions after Detach has removed the object. Moving within a list of four
    // leaves three entries: 3 inserts at the end, while 4 or the default -1 appends, which gives
    // the same place.
    if (siblingIndex < 0 || siblingIndex > static_cast<int>(list.size())) list.push_back(std::move(self));
    else list.insert(list.begin() + siblingIndex, std::move(self));
    parent_ = newParent;
    SetSceneRecursive(newParent ? newParent->scene_ : scene);
    RefreshActiveInHierarchy();
    // Components need another look only if the move flipped the flag, for example from an active
    // parent to an inactive one.
    if (wasActive != activeInHierarchy_) Application::Current()->RefreshTree(this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* old = transform_;
    transform->localPosition_ = old->localPosition_;
    transform->localRotation_ = old->localRotation_;
    transform->localScale_ = old->localScale_;
    transform->gameObject_ = this;
    transform->hooks_ = 0;
    Transform* raw = transform.get();
    // This assignment frees the old transform, so the pose has to be copied before it and pointers
    // to the old one dangle afterwards. Children are held by the game object and need no update.
    components_[0] = std::move(transform);
    transform_ = raw;
    raw->MarkDirty();
    Application::Current()->UpdateLiveness(raw);
    return raw;
}

// Sibling order lives in the owner's list (the parent's children or the scene's roots).
int Transform::GetSiblingIndex() const {
    GameObject* go = GetGameObject();
    if (!go) return 0;
    const auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = GetGameObject();
    if (!go) return;
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    int current = GetSiblingIndex();
    // The target is the final position. In A B C D, moving A to 2 erases it, leaving B C D, and
    // inserts it at 2, giving B C A D. An index of 9 is clamped to 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    std::unique_ptr<GameObject> self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
    OnParentChanged();
}

}  // namespace engine
