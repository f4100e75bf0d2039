/*
 * Drives particle systems through references that may have gone empty, so each use fetches the
 * pointer and tests it first. One component replays a list gathered from its hierarchy, the other
 * switches a single system and is found through a shared "last" reference.
 */
#include "game/core/effects/Effect.h"

#include "engine/object/GameObject.h"
#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin {

void Effect::ReloadParticleSystems() {
    // Cleared first, so a second reload doesn't list the same systems twice.
    particleSystems.clear();
    for (engine::ParticleSystem* system :
         GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(system);
}

void Effect::Replay() {
    for (const auto& ref : particleSystems)
        if (engine::ParticleSystem* system = ref.Get()) {
            // Clearing removes the live particles too, so a replay starts from nothing instead of
            // overlapping the previous run.
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            system->Play(true);
        }
}

namespace {
engine::Ref<CompleteParticles>& LastCompleteParticles() {
    static engine::Ref<CompleteParticles> last;
    static bool tracked = false;
    if (!tracked) {
        tracked = true;
        // Registered once per cycle: the callback empties the reference and lowers the flag, so
        // the next access registers again.
        detail::SingletonRegistry::Track([] {
            last.Reset();
            tracked = false;
        });
    }
    return last;
}
}  // namespace

CompleteParticles* CompleteParticles::Instance() {
    return LastCompleteParticles().Get();
}

void CompleteParticles::Awake() {
    LastCompleteParticles() = this;
}

void CompleteParticles::SetActiveParticles(bool isEnable) {
    engine::ParticleSystem* system = particle.Get();
    if (!system) return;
    if (isEnable)
        system->Play(true);
    else
        system->Stop(true);
}

}  // namespace Quorvin
