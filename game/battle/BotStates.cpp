/*
 * Gives the enemy's states their entry conditions, timers and steering. The machine calls
 * StateEntry, which draws a duration; UpdateState counts it down and calls StateTimerComplete,
 * where the timed states set `_canExit`. Attack and run-away also push the movement controller on
 * each step, towards or away from a point. The helpers follow the links from machine to enemy to
 * character and give null when one is missing, so callers test the result.
 */
#include "game/battle/BotStates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/HealthComponent.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

namespace {

// |value| below max(1e-6 * |value|, 8 * the smallest positive float).
bool Approximately(float value) {
    const float a = std::fabs(value);
    // A value is not below a millionth of itself, so the second term decides: 0 passes, as do the
    // very smallest denormals, while 0.001 does not.
    return a < std::max(1e-6f * a, std::numeric_limits<float>::denorm_min() * 8.0f);
}

CharacterBase* EnemyCharacter(const BotStateBase& state) {
    EnemyImplementation* enemy = state.Enemy();
    return enemy ? enemy->Character() : nullptr;
}

CharacterMovementController* Movement(const BotStateBase& state) {
    CharacterBase* character = EnemyCharacter(state);
    return character ? character->MovementController() : nullptr;
}

// Gives the body the controller reports at this moment; the states store it on entry and do not
// ask again.
engine::Transform* MovingBody(const BotStateBase& state) {
    CharacterMovementController* movement = Movement(state);
    engine::Rigidbody* body = movement ? movement->MovingRigidbody() : nullptr;
    return body ? body->GetTransform() : nullptr;
}

}  // namespace

// --- base -----------------------------------------------------------------------------------

EnemyImplementation* BotStateBase::Enemy() const { return _transition ? _transition->Enemy() : nullptr; }

EnemySettings* BotStateBase::Settings() const {
    EnemyImplementation* enemy = Enemy();
    return enemy ? enemy->CurrentSettings() : nullptr;
}

// Durations come from the character's own stream, and from the global generator only when there is
// no character.
engine::RandomGenerator& BotStateBase::Random() const {
    CharacterBase* character = EnemyCharacter(*this);
    return character ? character->Random() : engine::Random::Global();
}

// A start value of 0 leaves the timer off, so UpdateState will not complete it and `_canExit`
// stays false. A negative value counts as active and completes on the first update.
void BotStateBase::StateEntry() {
    _canExit = false;
    Initialize();
    _stateTimer = StateTimerStartValue();
    _isTimerActive = !Approximately(_stateTimer);
}

// With 0.05 s left and steps of 0.02 s, the timer completes on the third update, at about -0.01.
void BotStateBase::UpdateState(float deltaTime) {
    if (!_isTimerActive) return;
    _stateTimer -= deltaTime;
    if (_stateTimer <= 0.0f) StateTimerComplete();
}

// --- idle -----------------------------------------------------------------------------------

bool IdleBotState::CanEntry() const {
    CharacterBase* character = EnemyCharacter(*this);
    EnemySettings* settings = Settings();
    if (!character || !settings) return false;
    // Strictly greater: with a save distance of 3, a target at exactly 3 does not allow idling,
    // one at 3.1 does.
    return glm::length(character->DirectionToTarget()) > settings->SaveDistance();
}

float IdleBotState::StateTimerStartValue() {
    EnemySettings* settings = Settings();
    // Missing settings give 0, which StateEntry takes as "no timer"; the other timed states do the
    // same.
    return settings ? settings->IdleTime(Random()) : 0.0f;
}

void IdleBotState::StateTimerComplete() {
    BotStateBase::StateTimerComplete();
    _canExit = true;
}

// --- attack ---------------------------------------------------------------------------------

float AttackBotState::StateTimerStartValue() {
    EnemySettings* settings = Settings();
    return settings ? settings->AttackTime(Random()) : 0.0f;
}

void AttackBotState::StateEntry() {
    BotStateBase::StateEntry();
    Retarget();
    _movingBody = MovingBody(*this);  // a weapon change during the state keeps this body
    if (CharacterMovementController* movement = Movement(*this)) movement->StartMovement();
}

// Schedules itself again: each run picks a point and starts a delay with a newly drawn length,
// until Dispose stops the chain or the machine ends. The point is picked before the settings test,
// so without settings there is still one target, just no later change. Without an opponent the
// target is null but the chain goes on.
void AttackBotState::Retarget() {
    CharacterBase* character = EnemyCharacter(*this);
    CharacterBase* opponent = character ? character->TargetEnemyTeamCharacter() : nullptr;
    _target = opponent ? opponent->RandomTarget() : nullptr;
    EnemySettings* settings = Settings();
    if (!settings) return;
    // Game time: the strong-hit slow motion stretches it. Bound to the machine, so it ends with it.
    _retarget = DelayManager::Instance()->ExecuteInTime(
        settings->AttackTargetChangeDelay(Random()), [this] { Retarget(); }, _transition);
}

bool AttackBotState::IsRetargeting() const { return _retarget.IsRunning(); }

void AttackBotState::UpdateState(float deltaTime) {
    BotStateBase::UpdateState(deltaTime);
    CharacterMovementController* movement = Movement(*this);
    engine::Transform* target = _target.Get();
    engine::Transform* body = _movingBody.Get();
    if (!movement || !target || !body) return;  // no body points: no steering
    // The full difference is passed, not a unit direction: a body at x = 1 and a target at x = 4
    // give 3 along x.
    movement->AddForce(target->Position() - body->Position());
}

// Reached from the machine's Dispose and also when the state is left. Clearing the handle drops
// the link to the stopped delay.
void AttackBotState::Dispose() {
    if (_retarget.IsRunning()) DelayManager::Instance()->StopExecuter(_retarget);
    _retarget = {};
}

void AttackBotState::StateExit() {
    BotStateBase::StateExit();  // stops the retarget
    if (CharacterMovementController* movement = Movement(*this)) movement->StopMovement();
}

void AttackBotState::StateTimerComplete() {
    BotStateBase::StateTimerComplete();
    _canExit = true;
}

// --- run away -------------------------------------------------------------------------------

float RunAwayBotState::StateTimerStartValue() {
    EnemySettings* settings = Settings();
    return settings ? settings->RunAwayTime(Random()) : 0.0f;
}

void RunAwayBotState::StateEntry() {
    BotStateBase::StateEntry();
    CharacterBase* character = EnemyCharacter(*this);
    CharacterBase* opponent = character ? character->TargetEnemyTeamCharacter() : nullptr;
    // The point is looked up once, on entry, and kept for the whole state; unlike the attack state
    // there is no retargeting.
    _playerPoint = opponent ? opponent->GetMoveTargetInfo().Target.Get() : nullptr;
    _movingBody = MovingBody(*this);
    if (CharacterMovementController* movement = Movement(*this)) movement->StartMovement();
}

void RunAwayBotState::UpdateState(float deltaTime) {
    BotStateBase::UpdateState(deltaTime);
    CharacterMovementController* movement = Movement(*this);
    engine::Transform* player = _playerPoint.Get();
    engine::Transform* body = _movingBody.Get();
    if (!movement || !player || !body) return;
    // Opposite sign to the attack: a body at x = 1 and a player at x = 4 give -3, away from the
    // player.
    movement->AddForce(body->Position() - player->Position());
}

void RunAwayBotState::StateExit() {
    BotStateBase::StateExit();
    if (CharacterMovementController* movement = Movement(*this)) movement->StopMovement();
}

void RunAwayBotState::StateTimerComplete() {
    BotStateBase::StateTimerComplete();
    _canExit = true;
}

// --- finish and confuse ---------------------------------------------------------------------

bool FinishBotState::CanEntry() const {
    // Depends on the opponent's health, not the enemy's own. A missing character, opponent or
    // health component refuses entry, and exactly 0 health already allows it.
    CharacterBase* character = EnemyCharacter(*this);
    CharacterBase* opponent = character ? character->TargetEnemyTeamCharacter() : nullptr;
    HealthComponent* health = opponent ? opponent->GetHealthComponent() : nullptr;
    return health && health->CurrentHealth() <= 0.0f;
}

bool ConfuseBotState::CanEntry() const {
    CharacterBase* character = EnemyCharacter(*this);
    HealthComponent* health = character ? character->GetHealthComponent() : nullptr;
    // Looks at the enemy's own health component. The flag is only read here, so asking repeatedly
    // does not use it up.
    return health && health->IsDamaged;
}

float ConfuseBotState::StateTimerStartValue() {
    EnemySettings* settings = Settings();
    return settings ? settings->ConfuseTime(Random()) : 0.0f;
}

void ConfuseBotState::StateTimerComplete() {
    BotStateBase::StateTimerComplete();
    // Until this point only rows marked CanEntryInAnyTime are meant to interrupt the confusion.
    _canExit = true;
}

}  // namespace Quorvin
