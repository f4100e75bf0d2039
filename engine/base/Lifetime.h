#pragma once
// Lifetime tracking for anything that can die while others still point at it.
// A Trackable owns a control block; weak observers (Ref<T>, owner-bound callbacks, event
// slots) see it expire the moment the Trackable is destroyed.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct LifeBlock {};

using LifeWeak = std::weak_ptr<LifeBlock>;

class Trackable {
public:
    Trackable() : life_(std::make_shared<LifeBlock>()) {}
    // A copy is a new object with a life of its own.
    Trackable(const Trackable&) : life_(std::make_shared<LifeBlock>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    LifeWeak Lifetime() const { return life_; }

private:
    std::shared_ptr<LifeBlock> life_;
};

// Weak handle: reads as empty once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Trackable*>(target)->Lifetime();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    // True when the handle was set to a target that has since died.
    bool Expired() const { return ptr_ && life_.expired(); }

private:
    T* ptr_ = nullptr;
    LifeWeak life_;
};

// Wraps a callback so it does nothing once `owner` has died. A null owner means unbound.
template <typename... Args>
std::function<void(Args...)> BindToOwner(const Trackable* owner, std::function<void(Args...)> fn) {
    if (!owner) return fn;
    return [life = owner->Lifetime(), fn = std::move(fn)](Args... args) {
        if (!life.expired() && fn) fn(std::forward<Args>(args)...);
    };
}

}  // namespace engine
