#pragma once
// A fighter moves by having the velocity of one body set: the held weapon's body, otherwise the
// hips; the jointed rest follows. AddForce steers once (unit direction times speed, minus one
// physics step of gravity); StartMovement / StopMovement switch the arm joints' limit springs.
// Every health change stuns the fighter for _damagedAffectTime game seconds (restarted by each
// hit). The distance to the movement target is refreshed every frame (largest float without one).
#include <limits>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Routine.h"
#include "game/battle/MoveTargetInfo.h"

namespace Quorvin {

class CharacterBase;
class CharacterMovementController;
class CommonInputReader;
class CommonLevel;
class WeaponBase;
enum class CommonLevelState : int;
struct NewInputInfo;

// An input source of a fighter. The base does nothing: fighters steered by their state machine.
class CharacterMovementImplementationBase : public engine::MonoBehaviour {
public:
    virtual void Initialize() {}
    virtual void Dispose() {}

    engine::Ref<CharacterMovementController> CharacterMovement;
};

// The player's drag: each drag step becomes a direction in the fight plane (screen up: world up,
// screen right: world forward z). Live only while the level is Started.
class PlayerMovementImplementation : public CharacterMovementImplementationBase {
public:
    void Initialize() override;
    void Dispose() override;
    void StartMatch();

    CommonInputReader* InputReader() const { return _inputReader.Get(); }
    bool IsListening() const { return _isListening; }

    void Serialize(engine::Archive& ar);

    engine::Ref<CommonInputReader> _inputReader;
    engine::Vector3 _direction{0.0f};

private:
    void LevelStateChanged(CommonLevelState state);
    void InputOnDrag(const NewInputInfo& info);
    void InputOnPointerDown(engine::Vector2 position);
    void InputOnPointerUp();

    engine::Ref<CommonLevel> _level;
    bool _isListening = false;
};

// Kept for templates: nothing sets it up.
class PlayerInputController : public engine::MonoBehaviour {
public:
    void Initialize();
    void Dispose();

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    engine::Ref<CommonInputReader> _inputReader;

private:
    void OnDrag(const NewInputInfo& info);
    void OnPointerDown(engine::Vector2 position);
    engine::Vector2 _startDragPosition{0.0f};
};

class CharacterMovementController : public engine::MonoBehaviour {
public:
    void Initialize();
    void Dispose();
    void AddForce(const engine::Vector3& direction);
    void StartMovement();
    void StopMovement();
    void SwitchMovement(bool isActive) { _isActive = isActive; }
    void Update() override;

    float OffsetToTarget() const { return _offsetToTarget; }
    CharacterBase* Character() const { return _character.Get(); }
    engine::Rigidbody* MovingRigidbody() const { return _movingRigidbody.Get(); }
    bool IsActive() const { return _isActive; }
    // The movement target record of `owner` (the opponent, set by the level) becomes the target;
    // held weakly, so a destroyed opponent leaves no target.
    void SetTarget(CharacterBase* owner);
    const MoveTargetInfo* Target() const;

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    engine::Ref<CharacterMovementImplementationBase> _implementation;
    float _speed = 3.0f;
    engine::Ref<engine::Rigidbody> _hips;
    engine::Ref<engine::ConfigurableJoint> _movingArmJoint;
    engine::Ref<engine::ConfigurableJoint> _movingForeArmJoint;
    engine::Ref<engine::ConfigurableJoint> _movingHandJoint;
    float _defaultSpring = 0.0f;
    float _movingSpring = 0.0f;
    float _damagedAffectTime = 2.0f;  // game seconds

private:
    void SetSprings(float spring);
    void HealthOnHealthChanged(float health);
    void WeaponOnWeaponChanged(WeaponBase* weapon);
    void RefreshOffset();

    bool _isActive = false;
    float _offsetToTarget = std::numeric_limits<float>::max();
    engine::Ref<engine::Rigidbody> _movingRigidbody;
    engine::RoutineHandle _damagedAffectCoroutine;
    engine::Ref<CharacterBase> _targetOwner;
    bool _isSubscribed = false;
};

}  // namespace Quorvin
