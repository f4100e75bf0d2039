#pragma once
// Steps every enabled particle system once per frame in the animation step (frame step 5,
// before the late update) and lists them for the renderer. Installed when the first particle
// system is enabled; ParticleSystemManager::Install(app) fixes its place up front (after the
// animator system, so particles start from animated transforms).
#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class Application;
class ParticleSystem;

class ParticleSystemManager final : public EngineSystem {
public:
    void OnAnimate(float dt) override;

    void Add(ParticleSystem* ps);
    void Remove(ParticleSystem* ps);

    // Enabled systems with live particles and rendering on, in the order they were enabled.
    void ForEachDrawable(const std::function<void(const ParticleSystem&)>& fn) const;
    std::size_t Count() const;

    static ParticleSystemManager& Install(Application& app);
    // Makes ParticleSystem and ParticleSystemRenderer known to templates and scenes by class name
    // (Install does it; calling it again does nothing).
    static void RegisterComponents();
    static ParticleSystemManager& Install();
    static ParticleSystemManager* Find();

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
