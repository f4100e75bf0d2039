/*
 * Adds two ways to start an effect on top of PlayEffect: from a spawner component at its own
 * transform, and from a data asset at an explicit pose.
 */
#include "game/core/effects/EffectsUtils.h"

#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/ScriptableEffectSpawner.h"
#include "game/core/locator/GameContainer.h"

namespace Quorvin {

SpawnedEffectPtr EffectsUtils::Spawn(EffectSpawner* spawner) {
    if (!spawner) return nullptr;
    return Spawn(spawner->Info(), spawner->GetTransform());
}

SpawnedEffectPtr ScriptableEffectSpawner::Spawn(const engine::Vector3& position,
                                                const engine::Quaternion& rotation,
                                                engine::Transform* parent) {
    if (!_spawnInfo.SourceEffect) return nullptr;
    if (!parent)
        if (GameContainer* container = GameContainer::Instance())
            parent = container->DefaultSpawnObjectsRoot();
    // A parent that is still none is allowed: PlayEffect falls back to its default transform for a
    // template.
    SpawnedEffectPtr handle = EffectsUtils::Spawn(_spawnInfo, parent);
    // PlayEffect takes its pose from the parent or the source, so the requested pose is applied
    // afterwards, to the copy already playing.
    if (handle)
        if (engine::GameObject* copy = handle->EffectObject())
            copy->GetTransform()->SetPositionAndRotation(position, rotation);
    return handle;
}

}  // namespace Quorvin
