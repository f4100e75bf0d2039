/*
 * Runs a fighter's attacks as a loop of pick, fire, hit and re-arm, joined by events instead of
 * direct calls. AutoDamageController raises the fighter's OnFireEvent once the opponent is near
 * enough, and the attack controller answers by clearing CanAttack, which holds back further
 * automatic attacks. Until the next re-arm, the first contact with another fighter becomes one
 * damage request. The animation's finish event then picks a new attack and arms it. The attack
 * controller reacts to these events only between Initialize and Dispose.
 */
#include "game/battle/CharacterAttackController.h"

#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/FaceController.h"
#include "game/battle/HealthComponent.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"

namespace Quorvin {

void AttackSettings::Serialize(engine::Archive& ar) {
    ar.Field("ShouldLockApr", ShouldLockApr, false);
    ar.Field("Clip", Clip, std::string());
    ar.Field("SpeedAnimation", SpeedAnimation, 1.0f);
    ar.Field("AttackDistance", AttackDistance, 0.0f);
    ar.Field("AttackPartType", AttackPartType, 0);
    ar.Field("PlayerDamageInfo", PlayerDamageInfo);
    ar.Field("EnemyDamageInfo", EnemyDamageInfo);
    ar.Field("PercentageRandomForce", PercentageRandomForce, 0);
}

// --- attack controller ----------------------------------------------------------------------

void CharacterAttackController::Initialize() {
    // Every Initialize goes back to the plain list, even if the rifle list was in use before.
    _currentAttacks = &_attacks;
    // With a filled list both picks draw from the fighter's random stream, so removing one would
    // shift the later results of that stream.
    RandomAttack();
    RandomAttack();  // the second pick stands
    CanAttack = true;
    _isFirstHit = false;
    // A repeated Initialize picks and arms again but must not add the handlers twice, or one
    // contact or shot would be handled twice.
    if (_isSubscribed) return;
    _isSubscribed = true;
    CharacterBase* character = _character.Get();
    if (CharacterCollisionController* collisions = character ? character->CollisionController() : nullptr)
        collisions->OnCharacterCollide.Subscribe(this, &CharacterAttackController::CharacterOnCharacterCollide);
    if (character) {
        character->OnFireEvent.Subscribe(this, &CharacterAttackController::OnFire);
        character->OnRifleWeaponChanged.Subscribe(this, &CharacterAttackController::OnRifleWeaponChanged);
    }
    if (CharacterAnimationHandler* handler = _animationHandler.Get()) {
        handler->OnAttackStarted.Subscribe(this, &CharacterAttackController::AttackStarted);
        handler->OnAttackFinished.Subscribe(this, &CharacterAttackController::AttackFinished);
    }
}

void CharacterAttackController::Dispose() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    CharacterBase* character = _character.Get();
    if (CharacterCollisionController* collisions = character ? character->CollisionController() : nullptr)
        collisions->OnCharacterCollide.Unsubscribe(this, &CharacterAttackController::CharacterOnCharacterCollide);
    if (character) {
        character->OnFireEvent.Unsubscribe(this, &CharacterAttackController::OnFire);
        character->OnRifleWeaponChanged.Unsubscribe(this, &CharacterAttackController::OnRifleWeaponChanged);
    }
    if (CharacterAnimationHandler* handler = _animationHandler.Get()) {
        handler->OnAttackStarted.Unsubscribe(this, &CharacterAttackController::AttackStarted);
        handler->OnAttackFinished.Unsubscribe(this, &CharacterAttackController::AttackFinished);
    }
}

void CharacterAttackController::RandomAttack() {
    // Before Initialize has chosen a list, picks come from the plain attacks.
    const auto& list = _currentAttacks ? *_currentAttacks : _attacks;
    if (list.empty()) {
        _currentAttack.Reset();  // no current attack: the auto attack never fires
        return;
    }
    CharacterBase* character = _character.Get();
    engine::RandomGenerator& random = character ? character->Random() : engine::Random::Global();
    // The list size is passed as the upper bound, so the index is valid only because Range leaves
    // that bound out: three attacks give 0, 1 or 2.
    _currentAttack = list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

// Leaves CanAttack and _isFirstHit as they are: a switch in mid-attack changes the current attack
// at once, but firing again still waits for AttackFinished or RefreshAttack.
void CharacterAttackController::SwitchAttacks(bool isRifle) {
    _currentAttacks = isRifle ? &_rifleWeaponAttacks : &_attacks;
    RandomAttack();
}

void CharacterAttackController::RefreshAttack() {
    RandomAttack();
    CanAttack = true;
    _isFirstHit = false;
}

// Disarms on the event itself, so Attack, Punch and the automatic attack share this one path.
void CharacterAttackController::OnFire() { CanAttack = false; }

void CharacterAttackController::OnRifleWeaponChanged(bool isRifle) { SwitchAttacks(isRifle); }

void CharacterAttackController::AttackStarted() {
    if (CharacterBase* character = _character.Get())
        if (FaceController* face = character->GetFaceController()) face->RefreshFace(FaceType::Attack);
}

void CharacterAttackController::AttackFinished() {
    CharacterBase* character = _character.Get();
    if (character)
        if (CharacterAnimatorController* animator = character->AnimatorController()) animator->SwitchAnimator(false);
    // The next attack is picked and armed before OnAttackFinished is raised, so listeners already
    // see the new state.
    RandomAttack();
    CanAttack = true;
    _isFirstHit = false;
    if (FaceController* face = character ? character->GetFaceController() : nullptr)
        if (face->CurrentFace() != FaceType::Hit) face->RefreshFace(FaceType::Idle);
    OnAttackFinished.Raise();
}

void CharacterAttackController::CharacterOnCharacterCollide(const engine::Collision& collision,
                                                            CharacterPartEntity* part) {
    CharacterBase* character = _character.Get();
    // Despite its name, _isFirstHit being true means that this attack has already landed, so later
    // contacts are ignored until the next re-arm.
    if (!character || !part || _isFirstHit) return;
    CharacterBase* hit = part->Character.Get();
    // Contact with the fighter's own parts must not use up the attack.
    if (!hit || hit == character) return;
    AttackSettings* attack = _currentAttack.Get();
    if (!attack) return;
    _isFirstHit = true;  // before any damage: the hit may end this fighter's attack
    DamageInfo info =
        character->GetCharacterTeam() == CharacterTeam::Player ? attack->PlayerDamageInfo : attack->EnemyDamageInfo;
    const float force = info.Force;
    // A force of 200 with a percentage of 25 gives a spread of 50, so the force is drawn between
    // 150 and 250; at 0 percent it stays 200.
    const float spread = force * static_cast<float>(attack->PercentageRandomForce) / 100.0f;
    info.Force = character->Random().Range(force - spread, force + spread);
    // The push follows the attacker's facing, not the contact normal.
    info.ForceDirection = character->CurrentForward();
    // A collision without contact points falls back to the position of the part that was hit.
    info.HitPoint = collision.contacts.empty() ? part->GetTransform()->Position() : collision.contacts.front().point;
    info.DamagedRigidbody = part->Rigidbody();
    HealthComponent* health = hit->GetHealthComponent();
    // Refused damage plays no sound, yet the attack stays spent because the flag was set earlier.
    if (!health || !health->TryDamage(info)) return;
    if (AudioSystemUnit* sound = _hitSound.Get())
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
}

// The current attack and the arming flags are not stored; Initialize sets them up.
void CharacterAttackController::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_attacks", _attacks);
    ar.Field("_rifleWeaponAttacks", _rifleWeaponAttacks);
    ar.Field("_hitSound", _hitSound);
    ar.Field("_animationHandler", _animationHandler);
}

// --- auto attack ----------------------------------------------------------------------------

void AutoDamageController::Serialize(engine::Archive& ar) { ar.Field("_character", _character); }

// Fires without looking at _isActive, the distance or CanAttack; those checks belong to Update.
void AutoDamageController::Punch() {
    if (CharacterBase* character = _character.Get()) character->OnFireEvent.Raise();
}

void AutoDamageController::Update() {
    if (!_isActive) return;
    CharacterBase* character = _character.Get();
    if (!character) return;
    CharacterAttackController* attacks = character->AttackController();
    CharacterMovementController* movement = character->MovementController();
    if (!attacks || !movement || !attacks->CanAttack) return;
    AttackSettings* attack = attacks->CurrentAttack();
    if (!attack) return;
    // The comparison is strict: with an AttackDistance of 1.5, an offset of 1.5 does not fire and
    // 1.4 does. OnFire clears CanAttack in response, which keeps the following frames from firing
    // again.
    if (movement->OffsetToTarget() < attack->AttackDistance) character->OnFireEvent.Raise();
}

}  // namespace Quorvin
