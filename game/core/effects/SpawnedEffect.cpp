/*
 * Tracks one pooled copy from play to return. The timed and stop-first variants lead to
 * DestroyWithDelay, which either finishes at once or leaves a pending call; FinishDestroy then
 * sets the destroyed flag and passes the copy to the manager. The handle must be owned by a
 * shared_ptr, because a delayed return takes shared ownership of it.
 */
#include "game/core/effects/SpawnedEffect.h"

#include "game/core/effects/EffectsManager.h"
#include "game/core/effects/ParticleContainer.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

SpawnedEffect::SpawnedEffect(engine::ParticleSystem* effect, const EffectSpawnInfo& info)
    : _effect(effect), _spawnInfo(info) {
    if (effect) {
        _object = effect->GetGameObject();
        _particleContainer = effect->GetComponent<ParticleContainer>();
    }
}

ParticleContainer* SpawnedEffect::GetParticleContainer() const {
    return _particleContainer.Get();
}

void SpawnedEffect::DestroyEffect(float delay, bool shouldStopEffect) {
    if (_isDestroyed) return;
    if (shouldStopEffect)
        if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop(true);
    DestroyWithDelay(delay);
}

void SpawnedEffect::DestroyEffect(bool shouldStopEffect) {
    DestroyEffect(_spawnInfo.LifeTime, shouldStopEffect);
}

void SpawnedEffect::DestroyWithDelay(float delay) {
    if (_isDestroyed) return;
    // At most one return is pending, so a new delay replaces the old one: asking for 2 seconds
    // while 5 are pending returns the copy after 2.
    CancelDestroy();
    // Written as a negated comparison so that NaN also finishes now, along with 0 and the -1
    // passed by DestroyEffectImmediate.
    if (!(delay > 0.0f)) {
        FinishDestroy();
        return;
    }
    // The pending call holds the handle, so an effect nobody keeps a handle to still goes back.
    std::shared_ptr<SpawnedEffect> self = shared_from_this();
    auto finish = [self] { self->FinishDestroy(); };
    DelayManager* delays = DelayManager::Instance();
    _pendingDestroy = _spawnInfo.IsUnscaled ? delays->ExecuteInTimeUnscaled(delay, finish)
                                            : delays->ExecuteInTime(delay, finish);
}

void SpawnedEffect::CancelDestroy() {
    if (!_pendingDestroy.IsValid()) return;
    // Asks whether the delay manager exists first, so a cancel doesn't go looking for one that is
    // gone.
    if (DelayManager::HasInstance())
        if (DelayManager* delays = DelayManager::Instance()) delays->StopExecuter(_pendingDestroy);
    _pendingDestroy = {};
}

void SpawnedEffect::FinishDestroy() {
    if (_isDestroyed) return;
    CancelDestroy();
    // Set before the manager is called, so a nested destroy request finds the handle already done.
    _isDestroyed = true;
    EffectsManager::Instance()->DestroyPermanently(this);
}

void SpawnedEffect::SaveEffect(engine::ParticleSystem* sourceEffect) {
    engine::GameObject* copy = _object.Get();
    if (!copy || !sourceEffect) return;
    engine::Transform* t = copy->GetTransform();
    t->SetParent(EffectsManager::Instance()->DefaultTransform(), true);
    // Set after the change of parent, so it has the last word over the local scale which that step
    // leaves.
    t->SetLocalScale(sourceEffect->GetTransform()->LossyScale());
}

}  // namespace Quorvin
