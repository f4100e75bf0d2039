/*
 * Defines the common contract of the enemy's states and the concrete states built on it. A state
 * is entered, updated with the frame's delta and exited through virtual calls, and it reaches the
 * enemy, its settings and the random generator through the transition object it was built with.
 * CanEntry answers whether the state may start, CanExit whether it may be left. The steering
 * states also hold references to transforms, which they set up and drop themselves.
 */
#pragma once
// The enemy's states. Each entry clears CanExit and loads the state's timer (a new draw each
// time; an approximately-zero draw runs no timer); the timer runs in game seconds and, at its end,
// lets the state exit. Attack and RunAway steer the enemy every frame until a row is taken.
#include "engine/base/Lifetime.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/battle/BotStateTransition.h"

namespace Quorvin {

class EnemySettings;

class BotStateBase {
public:
    explicit BotStateBase(BotStateTransition* transition) : _transition(transition) {}
    virtual ~BotStateBase() = default;

    virtual BotState GetBotState() const = 0;
    bool CanExit() const { return _canExit; }
    void SetCanExit(bool value) { _canExit = value; }
    virtual bool CanEntry() const = 0;

    // Zero means the state runs without a timer; a timed state overrides this, and the draw may
    // differ on each call.
    virtual float StateTimerStartValue() { return 0.0f; }
    virtual void StateEntry();
    // Exit releases resources through Dispose, so an override of StateExit that still needs the
    // cleanup has to call Dispose or this base version.
    virtual void StateExit() { Dispose(); }
    virtual void UpdateState(float deltaTime);
    virtual void Initialize() {}
    virtual void Dispose() {}
    // The base version only stops the timer and leaves _canExit alone, so opening the exit is left
    // to the overrides.
    virtual void StateTimerComplete() { _isTimerActive = false; }

    EnemyImplementation* Enemy() const;
    EnemySettings* Settings() const;
    engine::RandomGenerator& Random() const;
    float StateTimer() const { return _stateTimer; }
    bool IsTimerActive() const { return _isTimerActive; }

protected:
    // Taken from the constructor and not deleted here; it has to outlive the state.
    BotStateTransition* _transition;
    float _stateTimer = 0.0f;
    bool _isTimerActive = false;
    bool _canExit = false;
};

class DummyBotState final : public BotStateBase {
public:
    // A placeholder: it can be left at once because _canExit starts true, and CanEntry refuses it
    // as a destination.
    explicit DummyBotState(BotStateTransition* t) : BotStateBase(t) { _canExit = true; }
    BotState GetBotState() const override { return BotState::None; }
    bool CanEntry() const override { return false; }
};

class IdleBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;
    BotState GetBotState() const override { return BotState::Idle; }
    bool CanEntry() const override;
    float StateTimerStartValue() override;
    void StateTimerComplete() override;
};

class AttackBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;
    BotState GetBotState() const override { return BotState::Attack; }
    bool CanEntry() const override { return true; }
    float StateTimerStartValue() override;
    void StateEntry() override;
    void StateExit() override;
    void UpdateState(float deltaTime) override;
    void Dispose() override;
    void StateTimerComplete() override;

    // Null while no target is held, so callers must check it.
    engine::Transform* CurrentTarget() const { return _target.Get(); }
    bool IsRetargeting() const;

private:
    void Retarget();

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _movingBody;
    engine::RoutineHandle _retarget;
};

class RunAwayBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;
    BotState GetBotState() const override { return BotState::RunAway; }
    bool CanEntry() const override { return true; }
    float StateTimerStartValue() override;
    void StateEntry() override;
    void StateExit() override;
    void UpdateState(float deltaTime) override;
    void StateTimerComplete() override;

private:
    engine::Ref<engine::Transform> _playerPoint;
    engine::Ref<engine::Transform> _movingBody;
};

// Keeps the inherited start value of 0, so no timer of its own ever opens its exit.
class FinishBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;
    BotState GetBotState() const override { return BotState::Finish; }
    bool CanEntry() const override;
};

class ConfuseBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;
    BotState GetBotState() const override { return BotState::Confuse; }
    bool CanEntry() const override;
    float StateTimerStartValue() override;
    void StateTimerComplete() override;
};

}  // namespace Quorvin
