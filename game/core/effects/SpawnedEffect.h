#pragma once
// The handle of one played effect. It gives its copy back to the pool at most once, after a delay
// or at once; after that every call does nothing, so an old handle never touches the copy that a
// later play reuses. A copy destroyed with its parent meanwhile is simply not given back.
#include <memory>

#include "engine/base/Lifetime.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Routine.h"
#include "game/core/effects/EffectSpawnInfo.h"

namespace Quorvin {

class ParticleContainer;

class SpawnedEffect : public std::enable_shared_from_this<SpawnedEffect> {
public:
    SpawnedEffect(engine::ParticleSystem* effect, const EffectSpawnInfo& info);

    // Stops emission first when asked (live particles finish), then gives back after `delay`.
    void DestroyEffect(float delay, bool shouldStopEffect);
    // The same after the record's LifeTime.
    void DestroyEffect(bool shouldStopEffect);
    void DestroyEffectImmediate(bool shouldStopEffect) { DestroyEffect(-1.0f, shouldStopEffect); }
    // A delay of 0 or less gives back now; otherwise after the delay (real time when unscaled).
    void DestroyWithDelay(float delay);
    void CancelDestroy();
    void FinishDestroy();
    // Leaves where it was placed: scale of the source, under the default spawn root.
    void SaveEffect(engine::ParticleSystem* sourceEffect);

    engine::ParticleSystem* Effect() const { return _effect.Get(); }
    engine::GameObject* EffectObject() const { return _object.Get(); }
    ParticleContainer* GetParticleContainer() const;
    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }
    bool IsDestroyed() const { return _isDestroyed; }
    bool HasPendingDestroy() const { return _pendingDestroy.IsValid(); }
    void MarkDestroyed() { _isDestroyed = true; }

private:
    engine::Ref<engine::ParticleSystem> _effect;
    engine::Ref<engine::GameObject> _object;
    engine::Ref<ParticleContainer> _particleContainer;
    engine::RoutineHandle _pendingDestroy;
    EffectSpawnInfo _spawnInfo;
    bool _isDestroyed = false;
};

using SpawnedEffectPtr = std::shared_ptr<SpawnedEffect>;

}  // namespace Quorvin
