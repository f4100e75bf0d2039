/*
 * Runs the animation step from three lists of references that components join and leave. The lists
 * are walked one after another, so a later walk reads transforms the earlier ones wrote. Removal
 * only empties an entry, which keeps indices steady during a walk. Install creates the system on
 * demand, while Find only looks it up.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/assets/ComponentRegistry.h"

#include <cassert>

#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SpringBone.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace engine {

void AnimatorSystem::OnAnimate(float dt) {
    const float unscaled = Time::UnscaledDeltaTime();
    // Walk by index up to the size at the start: components enabled meanwhile start next frame.
    const std::size_t animators = animators_.size();
    for (std::size_t i = 0; i < animators; ++i)
        if (Animator* a = animators_[i].Get()) a->Tick(dt, unscaled);
    // Read after the animators ran, so a constraint enabled by an animator's tick is still
    // evaluated this frame.
    const std::size_t constraints = constraints_.size();
    for (std::size_t i = 0; i < constraints; ++i)
        if (ParentConstraint* c = constraints_[i].Get()) c->Evaluate();
    const std::size_t springs = springs_.size();
    for (std::size_t i = 0; i < springs; ++i)
        if (SpringBone* s = springs_[i].Get()) s->Tick(dt, unscaled);
    // Gaps close only after the walks: erasing entry 1 of 3 midway would slide entry 2 into its
    // place and the walk would skip it.
    Compact(animators_);
    Compact(constraints_);
    Compact(springs_);
}

void AnimatorSystem::Add(Animator* a) {
    AddTo(animators_, a);
}
void AnimatorSystem::Remove(Animator* a) {
    RemoveFrom(animators_, a);
}
void AnimatorSystem::Add(ParentConstraint* c) {
    AddTo(constraints_, c);
}
void AnimatorSystem::Remove(ParentConstraint* c) {
    RemoveFrom(constraints_, c);
}
void AnimatorSystem::Add(SpringBone* s) {
    AddTo(springs_, s);
}
void AnimatorSystem::Remove(SpringBone* s) {
    RemoveFrom(springs_, s);
}

// Entries emptied since the last step are still in the list, so its size may be too high.
std::size_t AnimatorSystem::AnimatorCount() const {
    std::size_t n = 0;
    for (const auto& a : animators_)
        if (a) ++n;
    return n;
}

AnimatorSystem& AnimatorSystem::Install(Application& app) {
    if (auto* s = app.GetSystem<AnimatorSystem>()) return *s;
    RegisterComponents();
    return app.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::RegisterComponents() {
    static const bool done = [] {
        ComponentRegistry::Register<Animator>();
        ComponentRegistry::Register<ParentConstraint>();
        ComponentRegistry::Register<SpringBone>();
        return true;
    }();
    (void)done;
}

AnimatorSystem& AnimatorSystem::Install() {
    Application* app = Application::Current();
    assert(app && "animation components need an Application");
    return Install(*app);
}

// Never installs, so OnDisable can use it without creating a system just to leave it.
AnimatorSystem* AnimatorSystem::Find() {
    Application* app = Application::Current();
    return app ? app->GetSystem<AnimatorSystem>() : nullptr;
}

}  // namespace engine
