/*
 * Holds particle systems in a list of references, steps them once per frame and hands the drawable
 * ones to a callback. Remove only empties a slot; OnAnimate erases empty slots after its loop, so
 * the list never shrinks while systems are ticking. Install reuses the manager the Application
 * already has, and registers the component classes before adding a new one.
 */
#include "engine/particles/ParticleSystemManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystemRenderer.h"

#include <cassert>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace engine {

void ParticleSystemManager::OnAnimate(float dt) {
    const float unscaled = Time::UnscaledDeltaTime();
    const std::size_t count = systems_.size();  // systems enabled meanwhile start next frame
    // Walks by index because a Tick may lead to Add, which can reallocate the list and would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (ParticleSystem* ps = systems_[i].Get()) ps->Tick(dt, unscaled);
    std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
}

void ParticleSystemManager::Add(ParticleSystem* ps) {
    // A second entry for the same system would tick it twice per frame.
    for (auto& r : systems_)
        if (r.Get() == ps) return;
    systems_.emplace_back(ps);
}

void ParticleSystemManager::Remove(ParticleSystem* ps) {
    for (auto& r : systems_)
        if (r.Get() == ps) r.Reset();
}

void ParticleSystemManager::ForEachDrawable(const std::function<void(const ParticleSystem&)>& fn) const {
    for (const auto& r : systems_) {
        const ParticleSystem* ps = r.Get();
        if (ps && ps->render.enabled && ps->particleCount() > 0 && ps->IsActiveAndEnabled()) fn(*ps);
    }
}

std::size_t ParticleSystemManager::Count() const {
    // Slots emptied since the last OnAnimate are still in the list, so its size could be too high.
    std::size_t n = 0;
    for (const auto& r : systems_)
        if (r) ++n;
    return n;
}

ParticleSystemManager& ParticleSystemManager::Install(Application& app) {
    if (auto* m = app.GetSystem<ParticleSystemManager>()) return *m;
    RegisterComponents();
    return app.AddSystem<ParticleSystemManager>();
}

void ParticleSystemManager::RegisterComponents() {
    static const bool done = [] {
        ComponentRegistry::Register<ParticleSystem>();
        ComponentRegistry::Register<ParticleSystemRenderer>();
        return true;
    }();
    (void)done;
}

ParticleSystemManager& ParticleSystemManager::Install() {
    Application* app = Application::Current();
    assert(app && "particle systems need an Application");
    return Install(*app);
}

ParticleSystemManager* ParticleSystemManager::Find() {
    Application* app = Application::Current();
    return app ? app->GetSystem<ParticleSystemManager>() : nullptr;
}

}  // namespace engine
