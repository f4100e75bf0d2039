#pragma once
// Drives the animation components of one application in the animation step (frame step 5,
// before the late update): first every enabled Animator, then the parent constraints (so they
// follow animated sources), then the spring bones (so they swing from the final pose).
//
// Installed when the first animation component is enabled; an application may install it up
// front (AnimatorSystem::Install) to fix its place among the animation-step systems (after the
// tween system, so animators write over tweened values of the same property).
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class Application;
class Animator;
class ParentConstraint;
class SpringBone;

class AnimatorSystem final : public EngineSystem {
public:
    void OnAnimate(float dt) override;

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(ParentConstraint* c);
    void Remove(ParentConstraint* c);
    void Add(SpringBone* s);
    void Remove(SpringBone* s);

    std::size_t AnimatorCount() const;

    static AnimatorSystem& Install(Application& app);
    // Makes Animator, ParentConstraint and SpringBone known to templates and scenes by class name
    // (Install does it; calling it again does nothing).
    static void RegisterComponents();
    // The current application's (installing it).
    static AnimatorSystem& Install();
    // The current application's, or null when none is installed.
    static AnimatorSystem* Find();

private:
    // Entries are cleared, not erased, while a walk runs; the gaps close after it.
    template <typename T>
    void AddTo(std::vector<Ref<T>>& list, T* item) {
        for (auto& r : list)
            if (r.Get() == item) return;
        list.emplace_back(item);
    }
    template <typename T>
    void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
        for (auto& r : list)
            if (r.Get() == item) r.Reset();
    }
    template <typename T>
    static void Compact(std::vector<Ref<T>>& list) {
        std::erase_if(list, [](const Ref<T>& r) { return !r; });
    }

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParentConstraint>> constraints_;
    std::vector<Ref<SpringBone>> springs_;
};

}  // namespace engine
