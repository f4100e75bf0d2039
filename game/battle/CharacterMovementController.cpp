/*
 * Moves a fighter by setting the velocity of one rigidbody, the current weapon's or else the hips,
 * along a direction supplied by an implementation object. For the player, drags reach AddForce
 * while pointer down and up switch the arm joints between two limit springs; this input is
 * connected when the level starts and released when it finishes. AddForce works only while
 * _isActive is set: Initialize sets it, Dispose clears it, and a health change suspends it for a
 * time. Separately, Update keeps the distance to the chosen target.
 */
#include "game/battle/CharacterMovementController.h"

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/HealthComponent.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/services/DelayManager.h"
#include "game/levels/CommonLevel.h"

namespace Quorvin {

namespace {

// Vectors of length up to 1e-5 become zero instead of being divided by almost nothing. For example
// (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
engine::Vector3 Normalized(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

}  // namespace

// --- controller -----------------------------------------------------------------------------

void CharacterMovementController::Initialize() {
    if (CharacterMovementImplementationBase* implementation = _implementation.Get()) {
        // Set before the implementation's Initialize, because the player's version goes through
        // CharacterMovement to find the level.
        implementation->CharacterMovement = this;
        implementation->Initialize();
    }
    CharacterBase* character = _character.Get();
    // The flag is set only when there is a fighter, so a call made without one leaves a later call
    // free to subscribe.
    if (!_isSubscribed && character) {
        _isSubscribed = true;
        if (HealthComponent* health = character->GetHealthComponent())
            health->OnHealthChanged.Subscribe(this, &CharacterMovementController::HealthOnHealthChanged);
        if (CharacterWeaponController* weapons = character->GetCharacterWeaponController())
            weapons->OnWeaponChanged.Subscribe(this, &CharacterMovementController::WeaponOnWeaponChanged);
    }
    CharacterWeaponController* weapons = character ? character->GetCharacterWeaponController() : nullptr;
    // The event reports later changes only, so the handler is called by hand to choose the body
    // for the weapon already held, or the hips when there is none.
    WeaponOnWeaponChanged(weapons ? weapons->CurrentWeapon() : nullptr);
    _isActive = true;
}

void CharacterMovementController::Dispose() {
    if (CharacterMovementImplementationBase* implementation = _implementation.Get()) implementation->Dispose();
    CharacterBase* character = _character.Get();
    if (_isSubscribed && character) {
        if (HealthComponent* health = character->GetHealthComponent())
            health->OnHealthChanged.Unsubscribe(this, &CharacterMovementController::HealthOnHealthChanged);
        if (CharacterWeaponController* weapons = character->GetCharacterWeaponController())
            weapons->OnWeaponChanged.Unsubscribe(this, &CharacterMovementController::WeaponOnWeaponChanged);
    }
    _isSubscribed = false;
    // A pending delay would otherwise set _isActive to true again after teardown.
    if (_damagedAffectCoroutine.IsRunning()) DelayManager::Instance()->StopExecuter(_damagedAffectCoroutine);
    _damagedAffectCoroutine = {};
    _isActive = false;
}

// The velocity is replaced, not added to, and the length of direction does not count. With _speed
// 3, gravity of -9.81 on y and a step of 0.02 s, direction (0, 5, 0) sets 3.1962 upwards, which
// one step of gravity brings to 3. A zero direction leaves only the gravity offset, so the body is
// held rather than pushed.
void CharacterMovementController::AddForce(const engine::Vector3& direction) {
    if (!_isActive) return;
    engine::Rigidbody* body = _movingRigidbody.Get();
    if (!body) return;
    // The subtracted term offsets the one physics step of gravity the body takes next.
    body->SetVelocity(Normalized(direction) * _speed - engine::Physics::Gravity() * engine::Time::FixedDeltaTime());
}

void CharacterMovementController::StartMovement() { SetSprings(_movingSpring); }

void CharacterMovementController::StopMovement() { SetSprings(_defaultSpring); }

// Applies one spring value to both angular limits of the upper arm, forearm and hand joints,
// skipping joints that are not set. The damper is written as 0 each time, so a damper set
// elsewhere on these limits does not survive.
void CharacterMovementController::SetSprings(float spring) {
    engine::SoftJointLimitSpring limit;
    limit.spring = spring;
    limit.damper = 0.0f;
    for (const auto* ref : {&_movingArmJoint, &_movingForeArmJoint, &_movingHandJoint}) {
        if (engine::ConfigurableJoint* joint = ref->Get()) {
            joint->SetAngularXLimitSpring(limit);
            joint->SetAngularYZLimitSpring(limit);
        }
    }
}

// The new value is ignored, so a gain in health suspends movement just as a loss does. Each change
// restarts the wait: with _damagedAffectTime at 2, changes at 0 s and 1.5 s bring movement back at
// 3.5 s, not at 2 s.
void CharacterMovementController::HealthOnHealthChanged(float /*health*/) {
    _isActive = false;
    if (_damagedAffectCoroutine.IsRunning()) DelayManager::Instance()->StopExecuter(_damagedAffectCoroutine);
    _damagedAffectCoroutine = DelayManager::Instance()->ExecuteInTime(
        _damagedAffectTime, [this] { _isActive = true; }, this);
}

void CharacterMovementController::WeaponOnWeaponChanged(WeaponBase* weapon) {
    engine::Rigidbody* body = weapon ? weapon->Rigidbody() : nullptr;
    // A weapon without a rigidbody is treated like no weapon, and the hips are moved.
    _movingRigidbody = body ? body : _hips.Get();
}

// The fighter is stored rather than its target data, so Target looks the data up afresh on each
// call.
void CharacterMovementController::SetTarget(CharacterBase* owner) { _targetOwner = owner; }

// The pointer leads into the owning fighter's data, so it should be used at once and not kept
// beyond that fighter's life. It is null when no target is set.
const MoveTargetInfo* CharacterMovementController::Target() const {
    CharacterBase* owner = _targetOwner.Get();
    return owner ? &owner->GetMoveTargetInfo() : nullptr;
}

void CharacterMovementController::RefreshOffset() {
    const MoveTargetInfo* target = Target();
    engine::Transform* targetPoint = target ? target->Target.Get() : nullptr;
    CharacterBase* character = _character.Get();
    engine::Transform* own = character ? character->CenterPoint() : nullptr;
    if (!targetPoint || !own) {
        // The largest float stands for no target, so a test such as offset below some range fails
        // without a separate null check.
        _offsetToTarget = std::numeric_limits<float>::max();
        return;
    }
    // Straight-line distance over all three axes: from (0, 1, 0) to (0, 4, 4) it is 5.
    _offsetToTarget = glm::distance(targetPoint->Position(), own->Position());
}

void CharacterMovementController::Update() { RefreshOffset(); }

void CharacterMovementController::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_implementation", _implementation);
    ar.Field("_speed", _speed, 3.0f);
    ar.Field("_hips", _hips);
    ar.Field("_movingArmJoint", _movingArmJoint);
    ar.Field("_movingForeArmJoint", _movingForeArmJoint);
    ar.Field("_movingHandJoint", _movingHandJoint);
    ar.Field("_defaultSpring", _defaultSpring, 0.0f);
    ar.Field("_movingSpring", _movingSpring, 0.0f);
    ar.Field("_damagedAffectTime", _damagedAffectTime, 2.0f);
}

// --- player drag ----------------------------------------------------------------------------

void PlayerMovementImplementation::Initialize() {
    if (CommonInputReader* reader = _inputReader.Get()) reader->Initialize();
    CharacterMovementController* movement = CharacterMovement.Get();
    CharacterBase* character = movement ? movement->Character() : nullptr;
    CommonLevel* level = character ? character->CurrentLevel() : nullptr;
    // Subscribes only when the level differs from the remembered one, so repeated set-up keeps a
    // single handler, and a previous level is released before the new one is followed.
    if (level && _level.Get() != level) {
        if (CommonLevel* old = _level.Get())
            old->OnLevelStateChanged.Unsubscribe(this, &PlayerMovementImplementation::LevelStateChanged);
        level->OnLevelStateChanged.Subscribe(this, &PlayerMovementImplementation::LevelStateChanged);
        _level = level;
    }
}

void PlayerMovementImplementation::Dispose() {
    if (CommonInputReader* reader = _inputReader.Get()) {
        reader->Dispose();
        // The three input handlers exist only after StartMatch, while the reader itself was set up
        // in Initialize and is disposed either way.
        if (_isListening) {
            reader->OnDrag.Unsubscribe(this, &PlayerMovementImplementation::InputOnDrag);
            reader->OnPointerDownEvent.Unsubscribe(this, &PlayerMovementImplementation::InputOnPointerDown);
            reader->OnPointerUpEvent.Unsubscribe(this, &PlayerMovementImplementation::InputOnPointerUp);
        }
    }
    _isListening = false;
    if (CommonLevel* level = _level.Get())
        level->OnLevelStateChanged.Unsubscribe(this, &PlayerMovementImplementation::LevelStateChanged);
    _level.Reset();
}

void PlayerMovementImplementation::Serialize(engine::Archive& ar) { ar.Field("_inputReader", _inputReader); }

void PlayerMovementImplementation::StartMatch() {
    CommonInputReader* reader = _inputReader.Get();
    // StartMatch can be reached by a direct call as well as by the Started state; the flag makes
    // the second one do nothing.
    if (!reader || _isListening) return;
    _isListening = true;
    reader->OnDrag.Subscribe(this, &PlayerMovementImplementation::InputOnDrag);
    reader->OnPointerDownEvent.Subscribe(this, &PlayerMovementImplementation::InputOnPointerDown);
    reader->OnPointerUpEvent.Subscribe(this, &PlayerMovementImplementation::InputOnPointerUp);
}

void PlayerMovementImplementation::LevelStateChanged(CommonLevelState state) {
    if (state == CommonLevelState::Started) StartMatch();
    // Finishing also drops the level subscription, so another match needs Initialize before its
    // Started state is heard.
    if (state == CommonLevelState::Finished) Dispose();
}

void PlayerMovementImplementation::InputOnDrag(const NewInputInfo& info) {
    // The delta is normalized, so slow and fast drags move the body at the same speed. A delta of
    // (3, 4) becomes the direction (0, 0.8, 0.6).
    CharacterMovementController* movement = CharacterMovement.Get();
    if (!movement) return;
    // Screen up is world up, screen right is world forward (z); the fight plane has no x.
    movement->AddForce(Normalized(engine::Vector3(0.0f, info.FrameDelta.y, info.FrameDelta.x)));
}

// Only the press matters here, not where it lands: it switches the springs, and the body gets its
// velocity with the first drag.
void PlayerMovementImplementation::InputOnPointerDown(engine::Vector2 /*position*/) {
    if (CharacterMovementController* movement = CharacterMovement.Get()) movement->StartMovement();
}

// Release restores the default springs but leaves the velocity alone, so the body keeps the motion
// of the last drag until physics changes it.
void PlayerMovementImplementation::InputOnPointerUp() {
    if (CharacterMovementController* movement = CharacterMovement.Get()) movement->StopMovement();
}

// --- unused input controller ----------------------------------------------------------------

void PlayerInputController::Initialize() {
    if (CommonInputReader* reader = _inputReader.Get()) {
        reader->OnDrag.Subscribe(this, &PlayerInputController::OnDrag);
        reader->OnPointerDownEvent.Subscribe(this, &PlayerInputController::OnPointerDown);
    }
}

void PlayerInputController::Dispose() {
    if (CommonInputReader* reader = _inputReader.Get()) {
        reader->OnDrag.Unsubscribe(this, &PlayerInputController::OnDrag);
        // The pointer-down handler stays, as it always did; it only records a position.
    }
}

void PlayerInputController::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_inputReader", _inputReader);
}

void PlayerInputController::OnDrag(const NewInputInfo& /*info*/) {}

void PlayerInputController::OnPointerDown(engine::Vector2 position) { _startDragPosition = position; }

}  // namespace Quorvin
