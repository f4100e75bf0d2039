#pragma once
// A fighter's health. Every hit ends in TryDamage: health lowered (after the entry multiplier, no
// lower bound), the hit part pushed, a hit, blood or dripping-blood effect, the face, a haptic
// impact, and IsDamaged for the rest of the frame. Setting the health raises OnHealthChanged,
// OnDamage (with the last hit) and, at 0 or less, OnKilled, in that order. A dead fighter's
// TryDamage answers false and changes nothing.
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "game/battle/DamageInfo.h"
#include "game/core/haptics/ImpactFeedback.h"

namespace Quorvin {

class CharacterBase;
class EffectSpawner;

class HealthComponent : public engine::MonoBehaviour {
public:
    engine::Event<const DamageInfo&> OnDamage;
    engine::Event<float> OnHealthChanged;
    engine::Event<> OnKilled;

    bool TryDamage(const DamageInfo& info);
    // A hit worth the whole current health, with no push.
    void ForceKill();
    void AddForce(engine::Rigidbody* body, const engine::Vector3& force);
    void Initialize();
    void Dispose();

    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float value);
    bool IsAlive() const { return _currentHealth > 0.0f; }
    const DamageInfo& LastDamageInfo() const { return _lastDamageInfo; }
    float StartHealth() const { return _startHealth; }
    float EntryDamageMultiplier() const { return _entryDamageMultiplier; }
    // The hit or blood effect the last pushed hit chose (none without a battle level), and how
    // many dripping-blood effects the hits spawned.
    EffectSpawner* LastHitEffect() const { return _lastHitEffect.Get(); }
    int DrippingBloodCount() const { return _drippingBloodCount; }

    void Serialize(engine::Archive& ar);

    float _startHealth = 10.0f;
    engine::Ref<CharacterBase> _character;
    float _damageDuration = 0.0f;  // game seconds the Hit face lasts
    int _drippingBloodEffectEnablePercentage = 20;  // 0..100
    TapticPlugin::ImpactFeedback _hitFeedBack = TapticPlugin::ImpactFeedback::Light;
    float _entryDamageMultiplier = 1.0f;

    float CurrentStartHealth = -1.0f;  // 0 or less: _startHealth is used
    bool IsDamaged = false;

private:
    void SpawnHitEffect(const DamageInfo& info);

    DamageInfo _lastDamageInfo;
    float _currentHealth = 0.0f;
    engine::Ref<EffectSpawner> _lastHitEffect;
    int _drippingBloodCount = 0;
};

}  // namespace Quorvin
