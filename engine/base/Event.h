#pragma once
// Multicast, synchronous events.
//  - Duplicate subscriptions are allowed and each is called.
//  - Unsubscribe by token, or by the same (object, member function) pair (the most recently added
//    match goes first, as delegate removal does).
//  - Subscribing or unsubscribing while the event is raised is safe: a handler added during a
//    raise is not called by it; a handler removed during a raise is not called afterwards.
//  - Subscriptions may be bound to an owner; they end when the owner dies.
//  - RaiseAndClear hands the handler list out before invoking it (one-shot events), so a handler
//    may subscribe again for the next time; it may also be called from a handler of the event.
//  - The event may be destroyed by one of its own handlers.
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

using EventToken = std::uint64_t;

namespace detail {
struct MemberKey {
    const void* object = nullptr;
    unsigned char bytes[16] = {};
    bool set = false;
    bool operator==(const MemberKey& o) const {
        return set && o.set && object == o.object && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
};
template <typename T, typename M>
MemberKey MakeMemberKey(const T* obj, M member) {
    static_assert(sizeof(M) <= 16, "member pointer too large");
    MemberKey k;
    k.object = obj;
    std::memcpy(k.bytes, &member, sizeof(M));
    k.set = true;
    return k;
}
EventToken NextEventToken();
}  // namespace detail

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event never copies its subscribers (subscriptions belong to one object).
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        if (deadFlag_) *deadFlag_ = true;
    }

    EventToken Subscribe(Handler fn) { return Add(std::move(fn), nullptr, {}); }
    // Ends by itself when `owner` dies.
    EventToken Subscribe(const Trackable* owner, Handler fn) { return Add(std::move(fn), owner, {}); }

    template <typename T, typename R, typename... P>
    EventToken Subscribe(T* obj, R (T::*member)(P...)) {
        const Trackable* owner = nullptr;
        if constexpr (std::is_base_of_v<Trackable, T>) owner = obj;
        return Add([obj, member](Args... a) { (obj->*member)(std::forward<Args>(a)...); }, owner,
                   detail::MakeMemberKey(obj, member));
    }

    bool Unsubscribe(EventToken token) {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
            if (!it->removed && it->id == token) return Remove(*it);
        return false;
    }

    template <typename T, typename R, typename... P>
    bool Unsubscribe(T* obj, R (T::*member)(P...)) {
        auto key = detail::MakeMemberKey(obj, member);
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
            if (!it->removed && it->key == key) return Remove(*it);
        return false;
    }

    void Raise(Args... args) {
        if (slots_.empty()) return;
        bool dead = false;
        bool* outer = deadFlag_;
        deadFlag_ = &dead;
        ++raising_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count && i < slots_.size(); ++i) {
            Slot& s = slots_[i];  // deque: stays valid while handlers append
            if (s.removed) continue;
            if (s.bound && s.owner.expired()) {
                Remove(s);
                continue;
            }
            // Held for the call: the handler may clear or destroy the event it runs in.
            std::shared_ptr<Handler> fn = s.fn;
            (*fn)(args...);
            if (dead) {
                if (outer) *outer = true;
                return;  // the event itself is gone
            }
        }
        --raising_;
        deadFlag_ = outer;
        if (raising_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    // One-shot raise: subscribers are taken out first, then invoked. Inside a raise of the same
    // event the slots stay in place (the running raise still walks them) and are only marked gone.
    void RaiseAndClear(Args... args) {
        if (slots_.empty()) return;
        std::vector<Slot> taken;
        taken.reserve(slots_.size());
        for (Slot& s : slots_)
            if (!s.removed && !(s.bound && s.owner.expired())) taken.push_back(s);
        if (raising_ > 0) {
            for (Slot& s : slots_)
                s.removed = true;
            dirty_ = true;
        } else {
            slots_.clear();
        }
        // Handlers run from `taken`, so the event may be destroyed or raised again meanwhile.
        for (Slot& s : taken)
            if (!(s.bound && s.owner.expired())) (*s.fn)(args...);
    }

    void Clear() {
        if (raising_ > 0) {
            for (auto& s : slots_)
                s.removed = true;
            dirty_ = true;
        } else {
            slots_.clear();
        }
    }

    bool HasSubscribers() const {
        for (const auto& s : slots_)
            if (!s.removed && !(s.bound && s.owner.expired())) return true;
        return false;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& s : slots_)
            if (!s.removed && !(s.bound && s.owner.expired())) ++n;
        return n;
    }

private:
    struct Slot {
        EventToken id;
        std::shared_ptr<Handler> fn;  // shared, so a running handler outlives its slot
        LifeWeak owner;
        bool bound = false;
        bool removed = false;
        detail::MemberKey key;
    };

    EventToken Add(Handler fn, const Trackable* owner, detail::MemberKey key) {
        Slot s;
        s.id = detail::NextEventToken();
        s.fn = std::make_shared<Handler>(std::move(fn));
        if (owner) {
            s.owner = owner->Lifetime();
            s.bound = true;
        }
        s.key = key;
        slots_.push_back(std::move(s));
        return slots_.back().id;
    }

    bool Remove(Slot& s) {
        s.removed = true;
        if (raising_ > 0)
            dirty_ = true;
        else
            Compact();
        return true;
    }

    void Compact() {
        dirty_ = false;
        std::deque<Slot> kept;
        for (auto& s : slots_)
            if (!s.removed && !(s.bound && s.owner.expired())) kept.push_back(std::move(s));
        slots_.swap(kept);
    }

    std::deque<Slot> slots_;
    int raising_ = 0;
    bool dirty_ = false;
    bool* deadFlag_ = nullptr;
};

}  // namespace engine
