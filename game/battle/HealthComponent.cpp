/*
 * Takes a fighter's hits and reports them. TryDamage records the hit and lowers the health through
 * SetCurrentHealth, whose events run the handlers at once; push, effects, face and haptics follow
 * only if the component outlives them. Initialize uses the same setter, so set-up raises the
 * health and damage events as well.
 */
#include "game/battle/HealthComponent.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/FaceController.h"
#include "game/battle/Level.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/EffectsUtils.h"
#include "game/core/haptics/TapticManager.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

namespace {

void PlaceEffect(const SpawnedEffectPtr& effect, const engine::Vector3& point, engine::Transform* parent) {
    if (!effect) return;
    engine::GameObject* object = effect->EffectObject();
    if (!object) return;
    if (parent) object->GetTransform()->SetParent(parent, true);
    object->GetTransform()->SetPosition(point);
}

}  // namespace

bool HealthComponent::TryDamage(const DamageInfo& info) {
    if (_currentHealth <= 0.0f) return false;
    // The flag and the hit are stored before the health changes, so event handlers already see
    // them. With 10 health, 4 damage and a multiplier of 1.5, 4 health is left.
    IsDamaged = true;
    _lastDamageInfo = info;
    const engine::LifeWeak alive = Lifetime();
    // The fighter's death and the level's outcome run inside this call.
    SetCurrentHealth(_currentHealth - info.Damage * _entryDamageMultiplier);
    // A handler may have destroyed this component; the hit still counts as taken, but no member
    // may be read any more.
    if (alive.expired()) return true;

    if (engine::Rigidbody* body = info.DamagedRigidbody.Get()) {
        AddForce(body, info.ForceMultiplier * info.Force * info.ForceDirection);
        SpawnHitEffect(info);
    }
    CharacterBase* character = _character.Get();
    if (FaceController* face = character ? character->GetFaceController() : nullptr) {
        // Decided by the health after the handlers ran. The Death face is untimed, so it also
        // cancels a pending return from Hit.
        if (IsAlive())
            face->RefreshFace(FaceType::Hit, _damageDuration);
        else
            face->RefreshFace(FaceType::Death);
    }
    TapticPlugin::TapticManager::Instance()->Impact(_hitFeedBack);
    DelayManager::Instance()->ExecuteInOneFrame([this] { IsDamaged = false; }, this);
    return true;
}

void HealthComponent::SpawnHitEffect(const DamageInfo& info) {
    CharacterBase* character = _character.Get();
    if (!character) return;
    // The strong-hit test reads the battle level's threshold; without one no hit or blood shows.
    if (Level* level = dynamic_cast<Level*>(character->CurrentLevel())) {
        // With a MinForce of 50, a force of 10 times 4 gives 40 and shows the hit effect; the same
        // hit shows blood if it kills.
        const bool light = level->MinForce() > info.Force * info.ForceMultiplier && IsAlive();
        EffectSpawner* spawner = light ? character->HitEffect() : character->BloodEffect();
        _lastHitEffect = spawner;
        if (spawner) PlaceEffect(EffectsUtils::Spawn(spawner), info.HitPoint, nullptr);
    }
    EffectSpawner* drip = character->DrippingBloodEffect();
    // Strictly below half: with a start health of 10, dripping can begin at 4.9 but not at 5.
    if (!drip || !(_currentHealth < _startHealth * 0.5f)) return;
    if (character->Random().Range(0, 100) >= _drippingBloodEffectEnablePercentage) return;
    ++_drippingBloodCount;
    engine::Rigidbody* body = info.DamagedRigidbody.Get();
    // Parented to the body part that was hit, so the drip moves along with it.
    PlaceEffect(EffectsUtils::Spawn(drip), info.HitPoint, body ? body->GetTransform() : nullptr);
}

void HealthComponent::ForceKill() {
    DamageInfo info;
    info.Damage = _currentHealth;
    TryDamage(info);
}

void HealthComponent::AddForce(engine::Rigidbody* body, const engine::Vector3& force) {
    if (body) body->AddForce(force, engine::ForceMode::Impulse);
}

void HealthComponent::Initialize() {
    // A positive value set beforehand is kept as the starting health.
    if (CurrentStartHealth <= 0.0f) CurrentStartHealth = _startHealth;
    // Cleared first because the setter raises OnDamage with this record; otherwise a second set-up
    // would report the previous life's hit.
    _lastDamageInfo = DamageInfo{};
    SetCurrentHealth(CurrentStartHealth);
}

void HealthComponent::Dispose() {}

void HealthComponent::SetCurrentHealth(float value) {
    _currentHealth = value;
    const engine::LifeWeak alive = Lifetime();
    const DamageInfo last = _lastDamageInfo;  // handlers may hit again
    OnHealthChanged.Raise(value);
    if (alive.expired()) return;
    OnDamage.Raise(last);
    if (alive.expired()) return;
    // Tests this call's own value, not the field. If a hit to 6 makes a handler hit again down to
    // -1, the inner call raises OnKilled and the outer one, still holding 6, does not repeat it.
    if (value <= 0.0f) OnKilled.Raise();
}

void HealthComponent::Serialize(engine::Archive& ar) {
    ar.Field("_startHealth", _startHealth, 10.0f);
    ar.Field("_character", _character);
    ar.Field("_damageDuration", _damageDuration, 0.0f);
    ar.Field("_drippingBloodEffectEnablePercentage", _drippingBloodEffectEnablePercentage, 20);
    ar.Field("_hitFeedBack", _hitFeedBack, TapticPlugin::ImpactFeedback::Light);
    ar.Field("_entryDamageMultiplier", _entryDamageMultiplier, 1.0f);
}

}  // namespace Quorvin
