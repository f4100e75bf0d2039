/*
 * Builds the enemy's states, expands the flag rows into one target list per state, and then on
 * each Update either changes state or steps the current one. Initialize has to run before
 * StartMatch: until the states are built there is no current state and Update does nothing.
 * ChangeState keeps a fixed order of exit, swap, entry and event.
 */
#include "game/battle/BotStateTransition.h"

#include "engine/runtime/Time.h"
#include "game/battle/BotStates.h"
#include "game/battle/CharacterImplementation.h"

namespace Quorvin {

// Constructor and destructor are defined here because the header only forward-declares
// BotStateBase, and destroying the owned states needs the complete type.
BotStateTransition::BotStateTransition() = default;
BotStateTransition::~BotStateTransition() = default;

void BotStateTransition::Initialize() {
    SetEnabled(false);  // no per-frame step until the match starts
    TryFillBasesState();
}

// States go in before rows, since AddTransition only fills lists that AddState has created. The
// flag makes a second call do nothing; otherwise every row would be appended twice.
void BotStateTransition::TryFillBasesState() {
    if (_isBuilt) return;
    _isBuilt = true;
    AddState(std::make_unique<DummyBotState>(this));
    AddState(std::make_unique<AttackBotState>(this));
    AddState(std::make_unique<IdleBotState>(this));
    AddState(std::make_unique<RunAwayBotState>(this));
    AddState(std::make_unique<FinishBotState>(this));
    AddState(std::make_unique<ConfuseBotState>(this));
    _currentState = StateOf(BotState::None);  // current without being entered
    if (EnemyTransitionsSettings* settings = _settings.Get())
        for (const BotTransitionInfo& row : settings->Infos) AddTransition(row);
}

void BotStateTransition::AddState(std::unique_ptr<BotStateBase> state) {
    // Read before the move, which leaves `state` null.
    const BotState key = state->GetBotState();
    _stateBases[key] = std::move(state);
    _availableTransitions.try_emplace(key);
}

// A row with FromState 5 (Idle 1 + Attack 4) is appended to both of those lists. None is 0 and
// shares no bit with anything, so it is matched separately, by a row whose FromState is also 0.
void BotStateTransition::AddTransition(const BotTransitionInfo& info) {
    const int from = static_cast<int>(info.FromState);
    for (auto& [state, list] : _availableTransitions) {
        const int flag = static_cast<int>(state);
        if ((flag & from) != 0 || (flag == 0 && from == 0))
            list.push_back(TransitionInfo{info.ToState, info.CanEntryInAnyTime});
    }
}

// The first row that passes wins. CanEntryInAnyTime skips the exit test only; the target's
// CanEntry must still agree.
bool BotStateTransition::TryChangeState() {
    if (!_currentState) return false;
    const bool canExit = _currentState->CanExit();
    const auto it = _availableTransitions.find(_currentState->GetBotState());
    if (it == _availableTransitions.end()) return false;
    for (const TransitionInfo& entry : it->second) {
        if (!entry.CanEntryInAnyTime && !canExit) continue;
        BotStateBase* target = StateOf(entry.State);
        if (!target || !target->CanEntry()) continue;
        ChangeState(entry.State);
        return true;
    }
    return false;
}

// Forces the change without asking CanExit or CanEntry. Listeners run last, when the new state is
// already current and entered.
void BotStateTransition::ChangeState(BotState state) {
    BotStateBase* target = StateOf(state);
    if (!target) return;
    BotState old = BotState::None;
    if (_currentState) {
        _currentState->StateExit();
        old = _currentState->GetBotState();
    }
    _currentState = target;
    target->StateEntry();
    OnChangeState.Raise(old, state);
}

void BotStateTransition::Update() {
    const engine::LifeWeak alive = Lifetime();
    if (TryChangeState()) return;
    // `alive` comes first because Enabled() must not be called on a destroyed component. A frame
    // that changed state has already returned, so the new state takes its first step on the next
    // one.
    if (alive.expired() || !Enabled() || !_currentState) return;
    _currentState->UpdateState(engine::Time::DeltaTime());
}

void BotStateTransition::Dispose() {
    // The current state's own clean-up, not its exit: the movement springs stay as they are.
    if (_currentState) _currentState->Dispose();
    SetEnabled(false);
}

void BotStateTransition::Serialize(engine::Archive& ar) {
    ar.Field("_enemy", _enemy);
    ar.Field("_settings", _settings);
}

BotState BotStateTransition::CurrentBotState() const {
    return _currentState ? _currentState->GetBotState() : BotState::None;
}

BotStateBase* BotStateTransition::StateOf(BotState state) const {
    const auto it = _stateBases.find(state);
    return it == _stateBases.end() ? nullptr : it->second.get();
}

}  // namespace Quorvin
