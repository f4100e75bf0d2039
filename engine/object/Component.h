#pragma once
// Components: the behaviour attached to a GameObject. The lifecycle hooks are virtual and
// public; a component joins only the frame phases whose hooks its class overrides (detected at
// AddComponent<T> from the member's declaring class, so nothing ticks needlessly).
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collision;
class Collider;

enum HookBits : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookPause = 1u << 3,
    kHookFocus = 1u << 4,
    kHookQuit = 1u << 5,
    kHookCollision = 1u << 6,
    kHookTrigger = 1u << 7,
    kHookJointBreak = 1u << 8,
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& Name() const override;
    void SetName(std::string name) override;

    template <typename T>
    T* GetComponent() const;

    // Active in hierarchy and enabled: the state in which hooks run.
    bool IsActiveAndEnabled() const;
    std::uint32_t Hooks() const { return hooks_; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnJointBreak(float /*breakForce*/) {}

    // Marks destroyed and runs OnDestroy once, if Awake ran.
    void OnDestroyInternal() {
        if (destroyed_) return;
        destroyed_ = true;
        if (awoken_) OnDestroy();
    }

protected:
    void DestroyNow() override;
    // Behaviours switch this through SetEnabled; other components are always enabled.
    void SetEnabledInternal(bool enabled);
    bool EnabledInternal() const { return enabled_; }

private:
    friend class GameObject;
    friend class Application;
    friend class MonoBehaviour;

    GameObject* gameObject_ = nullptr;
    std::uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    int phaseSlot_[3] = {-1, -1, -1};
};

class Behaviour : public Component {
public:
    bool Enabled() const { return EnabledInternal(); }
    void SetEnabled(bool enabled) { SetEnabledInternal(enabled); }
};

// Hook mask of a class, from which class declares each hook.
template <typename T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>) m |= kHookPause;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>) m |= kHookFocus;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) m |= kHookQuit;
    using CollisionHook = void (Component::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>)
        m |= kHookCollision;
    using TriggerHook = void (Component::*)(Collider*);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
        m |= kHookTrigger;
    if constexpr (!std::is_same_v<decltype(&T::OnJointBreak), void (Component::*)(float)>) m |= kHookJointBreak;
    return m;
}

}  // namespace engine
