/*
 * Registers the components of six engine modules in one call, so that code reading scenes or
 * templates can find them by name without naming each module itself.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace engine {

void RegisterEngineComponents() {
    render::RegisterComponents();
    ui::RegisterComponents();
    physics::RegisterComponents();
    ParticleSystemManager::RegisterComponents();
    AnimatorSystem::RegisterComponents();
    AudioSystem::RegisterComponents();
}

}  // namespace engine
