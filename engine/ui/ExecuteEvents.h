#pragma once
// Sending an event to the components of an object that take a handler role. The receivers are
// listed first, so a handler may add, remove or destroy components (a destroyed one is skipped).
//
//   ExecuteEvents::Execute<IPointerClickHandler>(go, [&](auto* h) { h->OnPointerClick(data); });
#include <vector>

#include "engine/object/GameObject.h"

namespace engine::ui {

class ExecuteEvents {
public:
    template <typename T>
    static bool CanHandle(const GameObject* g) {
        if (!g) return false;
        for (const auto& c : g->Components())
            if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }

    // Calls fn(T*) on every receiving component of `target`; true when there was one.
    template <typename T, typename Fn>
    static bool Execute(GameObject* target, Fn&& fn) {
        if (!target) return false;
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target->Components())
            if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) receivers.emplace_back(c.get());
        for (auto& r : receivers)
            if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) fn(dynamic_cast<T*>(c));
        return !receivers.empty();
    }

    // The object or nearest ancestor that handles T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* g) {
        for (; g; g = g->Parent())
            if (CanHandle<T>(g)) return g;
        return nullptr;
    }

    // Executes on the nearest object (from `root` up) that handles T; returns it (empty if a
    // handler destroyed it).
    template <typename T, typename Fn>
    static Ref<GameObject> ExecuteHierarchy(GameObject* root, Fn&& fn) {
        Ref<GameObject> handler(GetEventHandler<T>(root));
        if (handler) Execute<T>(handler.Get(), fn);
        return handler;
    }
};

}  // namespace engine::ui
