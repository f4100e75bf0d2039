#pragma once
// The enemy's table-driven state machine. One state object per BotState; the rows of an
// EnemyTransitionsSettings asset say which state may follow which, in priority order. Every frame
// of the match the current state's rows are tried in order and the first allowed target is
// entered; when none applies the current state runs its step. Built disabled at the enemy's
// set-up, enabled by the match start, disabled again at Dispose (which also stops a pending
// retarget, so nothing runs after the enemy is gone).
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "game/core/utils/MinMax.h"

namespace Quorvin {

class BotStateBase;
class EnemyImplementation;

// Flags: a row's FromState may name several states.
enum class BotState : int { None = 0, Idle = 1, Attack = 4, RunAway = 8, Finish = 16, Confuse = 32 };

struct BotTransitionInfo {
    BotState FromState = BotState::None;  // flags: the states the row leaves from
    BotState ToState = BotState::None;
    bool CanEntryInAnyTime = false;  // applies even while the current state may not exit

    void Serialize(engine::Archive& ar) {
        ar.Field("FromState", FromState, BotState::None);
        ar.Field("ToState", ToState, BotState::None);
        ar.Field("CanEntryInAnyTime", CanEntryInAnyTime, false);
    }
};

class EnemyTransitionsSettings : public engine::ScriptableObject {
public:
    std::vector<BotTransitionInfo> Infos;  // priority order

    void Serialize(engine::Archive& ar) override { ar.Field("Infos", Infos); }
};

// Each getter draws a new value from its range, from the given fight's random stream.
class EnemySettings : public engine::ScriptableObject {
public:
    float IdleTime(engine::RandomGenerator& random) const { return Draw(random, _idleTime); }
    float RunAwayTime(engine::RandomGenerator& random) const { return Draw(random, _runAwayTime); }
    float SaveDistance() const { return _saveDistance; }
    float AttackTime(engine::RandomGenerator& random) const { return Draw(random, _attackTime); }
    float AttackTargetChangeDelay(engine::RandomGenerator& random) const {
        return Draw(random, _attackTargetChangeDelay);
    }
    float ConfuseTime(engine::RandomGenerator& random) const { return Draw(random, _confuseTime); }

    void Serialize(engine::Archive& ar) override {
        ar.Field("_idleTime", _idleTime);
        ar.Field("_runAwayTime", _runAwayTime);
        ar.Field("_saveDistance", _saveDistance, 0.0f);
        ar.Field("_attackTime", _attackTime);
        ar.Field("_attackTargetChangeDelay", _attackTargetChangeDelay);
        ar.Field("_confuseTime", _confuseTime);
    }

    MinMaxFloat _idleTime;
    MinMaxFloat _runAwayTime;
    float _saveDistance = 0.0f;
    MinMaxFloat _attackTime;
    MinMaxFloat _attackTargetChangeDelay;
    MinMaxFloat _confuseTime;

private:
    static float Draw(engine::RandomGenerator& random, const MinMaxFloat& range) {
        return random.Range(range.Min, range.Max);
    }
};

class BotStateTransition : public engine::MonoBehaviour {
public:
    struct TransitionInfo {
        BotState State = BotState::None;
        bool CanEntryInAnyTime = false;
    };

    engine::Event<BotState, BotState> OnChangeState;  // old, new

    BotStateTransition();
    ~BotStateTransition() override;

    void Initialize();
    void Dispose();
    void StartMatch() { SetEnabled(true); }
    bool TryChangeState();
    void ChangeState(BotState state);
    void AddState(std::unique_ptr<BotStateBase> state);
    void AddTransition(const BotTransitionInfo& info);
    void TryFillBasesState();
    void Update() override;

    EnemyImplementation* Enemy() const { return _enemy.Get(); }
    BotState CurrentBotState() const;
    BotStateBase* CurrentState() const { return _currentState; }
    BotStateBase* StateOf(BotState state) const;
    const std::map<BotState, std::vector<TransitionInfo>>& AvailableTransitions() const {
        return _availableTransitions;
    }

    void Serialize(engine::Archive& ar);

    engine::Ref<EnemyImplementation> _enemy;
    engine::Ref<EnemyTransitionsSettings> _settings;

private:
    std::map<BotState, std::vector<TransitionInfo>> _availableTransitions;
    std::map<BotState, std::unique_ptr<BotStateBase>> _stateBases;
    BotStateBase* _currentState = nullptr;
    bool _isBuilt = false;
};

}  // namespace Quorvin
