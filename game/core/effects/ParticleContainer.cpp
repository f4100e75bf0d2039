/*
 * Caches the particle systems found under the object and hands them out as plain pointers.
 */
#include "game/core/effects/ParticleContainer.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void ParticleContainer::Reset() {
    _particles.clear();
    for (engine::ParticleSystem* system :
         GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        _particles.emplace_back(system);
}

std::vector<engine::ParticleSystem*> ParticleContainer::Particles() const {
    std::vector<engine::ParticleSystem*> out;
    // Entries whose system is gone are skipped, so the result can be shorter than the stored list.
    for (const auto& ref : _particles)
        if (engine::ParticleSystem* system = ref.Get()) out.push_back(system);
    return out;
}

}  // namespace Quorvin
