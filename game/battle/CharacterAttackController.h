#pragma once
// The attack cycle. AutoDamageController fires the fighter's attack event when the opponent is
// closer than the current attack's distance and the attack is armed; CharacterAttackController
// picks attacks, disarms on the attack event, re-arms at the attack animation's end, and turns
// the first contact of an attack with the other fighter's part into a hit (body-contact damage,
// which only happens while parts send collisions).
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Collision.h"
#include "game/battle/DamageInfo.h"

namespace Quorvin {

class AudioSystemUnit;
class CharacterBase;
class CharacterPartEntity;

class AttackSettings : public engine::ScriptableObject {
public:
    bool ShouldLockApr = false;
    std::string Clip;
    float SpeedAnimation = 1.0f;
    float AttackDistance = 0.0f;  // the auto attack fires below it (metres)
    int AttackPartType = 0;       // CharacterPartType flags
    DamageInfo PlayerDamageInfo;  // used when the attacker's team is Player
    DamageInfo EnemyDamageInfo;   // used for every other attacker
    int PercentageRandomForce = 0;  // 0..50: spread of the force in percent

    void Serialize(engine::Archive& ar) override;
};

// Raised by the attack clips through animation events.
class CharacterAnimationHandler : public engine::MonoBehaviour {
public:
    engine::Event<> OnAttackStarted;
    engine::Event<> OnAttackFinished;

    void StartAttack() { OnAttackStarted.Raise(); }
    void FinishAttack() { OnAttackFinished.Raise(); }
};

class CharacterAttackController : public engine::MonoBehaviour {
public:
    engine::Event<> OnAttackFinished;

    void Initialize();
    void Dispose();
    void SwitchAttacks(bool isRifle);
    void RefreshAttack();
    void RandomAttack();

    AttackSettings* CurrentAttack() const { return _currentAttack.Get(); }
    bool CanAttack = false;
    bool IsFirstHit() const { return _isFirstHit; }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    std::vector<engine::Ref<AttackSettings>> _attacks;
    std::vector<engine::Ref<AttackSettings>> _rifleWeaponAttacks;
    engine::Ref<AudioSystemUnit> _hitSound;
    engine::Ref<CharacterAnimationHandler> _animationHandler;

private:
    void CharacterOnCharacterCollide(const engine::Collision& collision, CharacterPartEntity* part);
    void OnFire();
    void OnRifleWeaponChanged(bool isRifle);
    void AttackStarted();
    void AttackFinished();

    engine::Ref<AttackSettings> _currentAttack;
    bool _isFirstHit = false;
    const std::vector<engine::Ref<AttackSettings>>* _currentAttacks = nullptr;
    bool _isSubscribed = false;
};

class AutoDamageController : public engine::MonoBehaviour {
public:
    void Initialize() { _isActive = true; }
    void Dispose() { _isActive = false; }
    void Punch();
    void Update() override;

    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;

private:
    bool _isActive = false;
};

}  // namespace Quorvin
