#pragma once
// Plays effects: takes a copy of the record's source from the object pools, places and plays it,
// and returns its handle, which gives the copy back after the record's lifetime or on request.
#include "engine/object/Transform.h"
#include "game/core/effects/EffectSpawnInfo.h"
#include "game/core/effects/SpawnedEffect.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class EffectsManager : public Singleton<EffectsManager> {
public:
    // None, with the warning "Can't find effect", for a record without a source.
    SpawnedEffectPtr PlayEffect(const EffectSpawnInfo& info, engine::Transform* spawnTransform);
    // The scene's default spawn root, else the pool manager's object.
    engine::Transform* DefaultTransform() const;
    // Cancels the pending give-back and gives the copy back now; the handle is done afterwards.
    void DestroyEffect(const SpawnedEffectPtr& handle);
    // Gives the copy back when it still exists.
    void DestroyPermanently(SpawnedEffect* handle);
};

}  // namespace Quorvin
