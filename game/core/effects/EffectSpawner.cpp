/*
 * Prepares the pool for the record's source on creation, or again whenever Preload is called.
 */
#include "game/core/effects/EffectSpawner.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void EffectSpawner::Awake() {
    engine::ParticleSystem* source = info.SourceEffect.Get();
    if (!source) return;
    // A parent marks a source placed in the scene; a template has none and keeps its active state.
    if (source->GetTransform()->Parent()) source->GetGameObject()->SetActive(false);
    Preload(false);
}

void EffectSpawner::Preload(bool isForce) {
    engine::ParticleSystem* source = info.SourceEffect.Get();
    if (!source) return;
    poolInitializeInfo.PoolObject = source->GetGameObject();
    PoolUtils::Initialize(poolInitializeInfo, isForce);
}

}  // namespace Quorvin
