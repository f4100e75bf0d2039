/*
 * Turns an effect record into a playing pooled copy and takes such copies back. PlayEffect picks a
 * pose and parent, draws a copy, wraps it in a handle, schedules the return, then activates and
 * plays it. Copies go back through DestroyPermanently, reached from DestroyEffect here or from the
 * handle's own FinishDestroy; both mark the handle destroyed first, which keeps the return to one
 * per handle.
 */
#include "game/core/effects/EffectsManager.h"

#include "engine/base/Log.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/pools/PoolManager.h"

namespace Quorvin {

engine::Transform* EffectsManager::DefaultTransform() const {
    if (GameContainer* container = GameContainer::Instance())
        if (engine::Transform* root = container->DefaultSpawnObjectsRoot()) return root;
    // Last resort, so a template played without a spawn transform still gets a parent to take its
    // pose from.
    return PoolManager::Instance()->GetTransform();
}

SpawnedEffectPtr EffectsManager::PlayEffect(const EffectSpawnInfo& info, engine::Transform* spawnTransform) {
    engine::ParticleSystem* source = info.SourceEffect.Get();
    if (!source) {
        engine::Log::Warning("Can't find effect");
        return nullptr;
    }
    engine::Transform* sourceTransform = source->GetTransform();
    engine::Transform* parent = nullptr;
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!sourceTransform->Parent()) {
        // A template: played at the spawn transform, as its child.
        parent = spawnTransform ? spawnTransform : DefaultTransform();
        position = parent->Position();
        rotation = parent->Rotation();
    } else {
        // Placed in the scene: played where the source stands, beside it.
        parent = sourceTransform->Parent();
        position = sourceTransform->Position();
        rotation = sourceTransform->Rotation();
    }
    engine::GameObject* copy =
        PoolManager::Instance()->GetFromPool(source->GetGameObject(), position, rotation, parent);
    // Looks on the copy's own object, not its children, so the source's system must sit on the
    // object that is pooled.
    engine::ParticleSystem* effect = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!effect) {
        engine::Log::Warning("Effect \"" + source->GetGameObject()->Name() +
                             "\" gave no particle system copy");
        // A copy without the component still came from the pool and has no handle to return it
        // later.
        if (copy) PoolManager::Instance()->ReturnToPool(copy);
        return nullptr;
    }
    auto handle = std::make_shared<SpawnedEffect>(effect, info);
    // The flag means "don't stop emission"; the delay is the record's LifeTime, 5 seconds by
    // default. LifeTime must be above 0, since a delay of 0 returns the copy before it is
    // activated and played below.
    if (info.ShouldAutoDestroy) handle->DestroyEffect(false);
    copy->SetActive(true);
    effect->Play(true);
    if (!info.UseSourceTransform) handle->SaveEffect(source);
    return handle;
}

void EffectsManager::DestroyEffect(const SpawnedEffectPtr& handle) {
    if (!handle || handle->IsDestroyed()) return;
    handle->CancelDestroy();
    // Marked before the copy goes back, so later destroy calls on this handle return early and
    // can't reach a copy that is already in use again.
    handle->MarkDestroyed();
    DestroyPermanently(handle.get());
}

void EffectsManager::DestroyPermanently(SpawnedEffect* handle) {
    if (!handle) return;
    engine::GameObject* copy = handle->EffectObject();
    if (!copy || !handle->Effect() || copy->IsDestroyPending()) return;
    PoolManager::Instance()->ReturnToPool(copy);
}

}  // namespace Quorvin
