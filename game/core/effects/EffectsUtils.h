#pragma once
// The static face of the effects manager that most callers use.
#include "game/core/effects/EffectsManager.h"

namespace Quorvin {

class EffectSpawner;

struct EffectsUtils {
    static SpawnedEffectPtr Spawn(const EffectSpawnInfo& info, engine::Transform* spawnTransform) {
        return EffectsManager::Instance()->PlayEffect(info, spawnTransform);
    }
    // Plays the spawner's record at the spawner's own transform.
    static SpawnedEffectPtr Spawn(EffectSpawner* spawner);
};

}  // namespace Quorvin
