/*
 * Runs one fight from spawn to finish. Initialize spawns both fighters, subscribes to their events
 * and aims the camera, and StartLevel then offers the weapon and starts the match. From there
 * events drive the level: damage may start a slow motion, and a death goes through the finish
 * controller's wait back to FinishLevel, which disposes and detaches the fighters. The order of
 * _characters, player first, is what tells the two sides apart, and the two delay handles tell
 * whether a slow motion or its cooldown is running.
 */
#include "game/battle/Level.h"

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/DamageInfo.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/LevelFinishController.h"
#include "game/battle/WeaponSettings.h"
#include "game/core/camera/CameraController.h"
#include "game/core/services/DelayManager.h"
#include "game/core/time/TimeManager.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

namespace {

// An idle handle is only emptied, without asking for the DelayManager, so this can be called
// repeatedly or before any delay has started.
void StopDelay(engine::RoutineHandle& handle) {
    if (handle.IsRunning()) DelayManager::Instance()->StopExecuter(handle);
    handle = {};
}

}  // namespace

// Returns null without a prefab. Without a spawn point the copy stands at the world origin with
// the identity rotation, written here with w first.
CharacterBase* CharacterSpawnInfo::Create(engine::Transform* parent) const {
    CharacterBase* prefab = Prefab.Get();
    if (!prefab) return nullptr;
    engine::Transform* point = SpawnPoint.Get();
    const engine::Vector3 position = point ? point->Position() : engine::Vector3(0.0f);
    const engine::Quaternion rotation = point ? point->Rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return engine::Instantiate(prefab, position, rotation, parent);
}

void CharacterSpawnInfo::Serialize(engine::Archive& ar) {
    ar.Field("SpawnPoint", SpawnPoint);
    ar.Field("Prefab", Prefab);
}

IWorldObjectConnector* Level::FindWorldObjectConnector(const std::string& type) const {
    // A null marker connector is returned as it is; the base class is asked only about other
    // types.
    if (type == WorldObjectConnectorTypes::Default) return _wordObjectConnector.Get();
    return CommonLevel::FindWorldObjectConnector(type);
}

// _currentSpawnRoot is the base root from Initialize on and the finish controller's root after
// Dispose, so the same call can give different parents over the level's life. An empty or
// destroyed root falls back to the base class.
engine::Transform* Level::SpawnObjectsRoot() const {
    if (engine::Transform* root = _currentSpawnRoot.Get()) return root;
    return CommonLevel::SpawnObjectsRoot();
}

// The fatality flag alone is enough, even when the base class has not recorded an outcome.
bool Level::IsLevelFinished() const {
    LevelFinishController* finish = _levelFinishController.Get();
    return CommonLevel::IsLevelFinished() || (finish && finish->IsFatality);
}

// Appends in call order, which PlayerCharacter and EnemyCharacter later read as slots 0 and 1. The
// owner level is set here, before Initialize runs on the fighter.
CharacterImplementation* Level::CreateCharacterImplementation(const CharacterSpawnInfo& info) {
    CharacterBase* character = info.Create(SpawnObjectsRoot());
    if (!character) return nullptr;
    character->SetOwnerLevel(this);
    _characters.emplace_back(character);
    return character->GetCharacterImplementation();
}

void Level::Initialize() {
    // Seeding comes before the base class runs and before the fighters are spawned, so whatever
    // they draw from this stream starts at the same point for the same seed.
    _random.InitState(_randomSeed);
    CommonLevel::Initialize();
    // Must be set before the fighters are created, as they are parented under SpawnObjectsRoot.
    // The call names the base class because the override would return the root still stored from
    // an earlier run.
    _currentSpawnRoot = CommonLevel::SpawnObjectsRoot();
    CameraController* rig = GetCameraController();
    if (rig) rig->Initialize();

    // Emptied first so that a repeated Initialize again puts the player in slot 0 and the enemy in
    // slot 1; keep the two creations in this order.
    _characters.clear();
    _playerImplementation = CreateCharacter<PlayerImplementation>(_playerSpawnInfo);
    _enemyImplementation = CreateCharacter<EnemyImplementation>(_enemySpawnInfo);
    if (EnemyImplementation* enemy = _enemyImplementation.Get()) enemy->SetEnemyInfo(_enemyLevelInfo);

    const engine::LifeWeak alive = Lifetime();
    // Loops over a copy, so a change to _characters made while a fighter initializes cannot
    // invalidate the iteration. The token ends the method if that call destroys the level.
    for (const auto& ref : std::vector<engine::Ref<CharacterBase>>(_characters)) {
        CharacterBase* character = ref.Get();
        if (!character) continue;
        character->Initialize();
        if (alive.expired()) return;
        // Subscribed after the fighter's own Initialize, so events raised during it do not reach
        // the level. UnsubscribeCharacter has to mirror these subscriptions.
        character->OnKilled.Subscribe(this, &Level::CharacterBaseOnOnKilled);
        if (HealthComponent* health = character->GetHealthComponent())
            health->OnDamage.Subscribe(this, &Level::CharacterBaseOnOnDamage);
    }

    CharacterBase* player = PlayerCharacter();
    CharacterBase* enemy = EnemyCharacter();
    if (player) player->SetTargetEnemyTeamCharacter(enemy);
    if (enemy) enemy->SetTargetEnemyTeamCharacter(player);
    // Only the enemy gets an on-screen marker.
    if (TransformWorldObjectConnector* connector = _wordObjectConnector.Get())
        if (enemy && enemy->TransformTarget()) connector->AddTarget(enemy->TransformTarget());

    if (LevelFinishController* finish = _levelFinishController.Get()) {
        finish->_fatalitySwitcher.SwitchActivity(false);
        finish->IsFatalityCompleted = false;
    }

    // The start point moves midway between the spawn points: x values of -2 and 6 give 2. If
    // either is missing it keeps its place, and the camera still targets it.
    if (engine::Transform* start = _cameraStartPoint.Get()) {
        engine::Transform* a = _playerSpawnInfo.SpawnPoint.Get();
        engine::Transform* b = _enemySpawnInfo.SpawnPoint.Get();
        if (a && b) start->SetPosition((a->Position() + b->Position()) * 0.5f);
        if (rig) {
            rig->SetCurrentTarget(start);
            rig->SetNewCameraInfo("Menu", {}, {}, true);
            rig->Refresh();
        }
    }

    // Movement targets are set only when both fighters exist, unlike the opponent links above,
    // where a missing fighter is passed on as null.
    if (player && enemy) {
        if (CharacterMovementController* movement = player->MovementController()) movement->SetTarget(enemy);
        if (CharacterMovementController* movement = enemy->MovementController()) movement->SetTarget(player);
    }

    // Fighters' bodies met here again are set up already; a second Initialize does nothing.
    _collisions.clear();
    // Kept as references because Dispose walks the same list and skips roots destroyed in between.
    for (CollisionRoot* root : GetGameObject()->GetComponentsInChildren<CollisionRoot>()) _collisions.emplace_back(root);
    for (const auto& ref : _collisions)
        if (CollisionRoot* root = ref.Get()) root->Initialize();
    if (LevelParticleController* particles = _levelParticleController.Get()) particles->Initialize();
}

// The weapon is offered before StartMatch, so both fighters have had the chance to take it when
// the match begins. The camera leaves its start point last.
void Level::StartLevel() {
    CommonLevel::StartLevel();
    GetWeapon(_dummyWeapon.Get());  // a fighter that holds a weapon refuses it
    for (const auto& ref : std::vector<engine::Ref<CharacterBase>>(_characters))
        if (CharacterBase* character = ref.Get()) character->StartMatch();
    CameraFocusCharacter();
}

void Level::GetWeapon(WeaponSettings* weapon) {
    if (!weapon) return;  // nothing to offer
    if (CharacterBase* player = PlayerCharacter()) player->SetWeapon(weapon);
    if (CharacterBase* enemy = EnemyCharacter()) enemy->SetWeapon(weapon);
}

// Without a camera or a player nothing changes, and the camera keeps the target it had.
void Level::CameraFocusCharacter() {
    CameraController* rig = GetCameraController();
    CharacterBase* player = PlayerCharacter();
    if (!rig || !player) return;
    rig->SetCurrentTarget(player->GetMoveTargetInfo().Target.Get());
    rig->SetNewCameraInfo("Game");
}

void Level::PlayVoxelBreak(const VoxelBreakInfo& info) {
    if (LevelParticleController* particles = _levelParticleController.Get()) particles->PlayVoxelBreak(info);
}

// A hit exactly at _minForce still counts. With a _duration of 0.3 and a _timeScaleCooldown of 2,
// a strong hit at real time 10 slows the game until 10.3, and further hits are ignored until 12.
void Level::CharacterBaseOnOnDamage(const DamageInfo& info) {
    if (_minForce > info.StrongHitValue() || _damageTimeScaleCooldownCoroutine.IsRunning()) return;
    // If _duration is longer than the cooldown, the previous slow motion may still be running. Its
    // end delay is stopped so that it cannot restore the time scale in the middle of the new one.
    StopSlowMotionDelays();
    DelayManager* delays = DelayManager::Instance();
    // Both waits count unscaled time, since the slow motion would otherwise stretch its own length
    // and the cooldown.
    _damageTimeScaleCooldownCoroutine = delays->ExecuteInTimeUnscaled(
        _timeScaleCooldown, [this] { _damageTimeScaleCooldownCoroutine = {}; }, this);
    TimeManager::Instance()->SetTimeScale(_timeScale);
    _damageTimeScaleCoroutine = delays->ExecuteInTimeUnscaled(
        _duration,
        [this] {
            _damageTimeScaleCoroutine = {};
            TimeManager::Instance()->SetDefault(_timeScale.SwitchDuration);
        },
        this);
}

bool Level::IsSlowMotionCooldown() const { return _damageTimeScaleCooldownCoroutine.IsRunning(); }

void Level::CharacterBaseOnOnKilled(CharacterBase* character) {
    StopSlowMotionDelays();  // the finish sequence sets the time scale next
    const bool isWin = character != PlayerCharacter();
    LevelFinishController* finish = _levelFinishController.Get();
    if (!finish) return;
    // The callback runs after a wait, so it holds a reference and looks the level up again instead
    // of keeping a raw pointer.
    engine::Ref<Level> self(this);
    finish->TryFinishLevel(isWin, [self, isWin] {
        if (Level* level = self.Get()) level->FinishLevel(isWin);
    });
}

void Level::FinishLevel(bool isWin) {
    // The base call may lead to the level being destroyed, so the token is checked before
    // _characters is read.
    const engine::LifeWeak alive = Lifetime();
    CommonLevel::FinishLevel(isWin);  // records and announces the outcome the first time only
    if (alive.expired()) return;
    for (const auto& ref : std::vector<engine::Ref<CharacterBase>>(_characters)) {
        CharacterBase* character = ref.Get();
        if (!character) continue;
        character->Dispose();
        UnsubscribeCharacter(character);
    }
}

// Object and method must match the Subscribe calls in Initialize, or the handler stays attached.
// The caller checks for null.
void Level::UnsubscribeCharacter(CharacterBase* character) {
    character->OnKilled.Unsubscribe(this, &Level::CharacterBaseOnOnKilled);
    if (HealthComponent* health = character->GetHealthComponent())
        health->OnDamage.Unsubscribe(this, &Level::CharacterBaseOnOnDamage);
}

void Level::Dispose() {
    CommonLevel::Dispose();
    if (LevelFinishController* finish = _levelFinishController.Get()) _currentSpawnRoot = finish->SpawnObjectsRoot();
    if (CameraController* rig = GetCameraController()) rig->Dispose();
    // The delays are stopped before the default scale is restored, so no slow-motion callback
    // changes the scale afterwards.
    StopSlowMotionDelays();
    TimeManager::Instance()->SetDefault(_timeScale.SwitchDuration);
    for (const auto& ref : _collisions)
        if (CollisionRoot* root = ref.Get()) root->Dispose();
    if (LevelParticleController* particles = _levelParticleController.Get()) particles->Dispose();
}

// The delay callbacks capture a raw this, so they are stopped here even if Dispose never ran.
void Level::OnDestroy() { StopSlowMotionDelays(); }

void Level::StopSlowMotionDelays() {
    StopDelay(_damageTimeScaleCoroutine);
    StopDelay(_damageTimeScaleCooldownCoroutine);
}

// Null before the fighters are spawned and again once this one is destroyed, so callers check the
// result.
CharacterBase* Level::PlayerCharacter() const { return _characters.size() > 0 ? _characters[0].Get() : nullptr; }

CharacterBase* Level::EnemyCharacter() const { return _characters.size() > 1 ? _characters[1].Get() : nullptr; }

void Level::Serialize(engine::Archive& ar) {
    CommonLevel::Serialize(ar);
    ar.Field("_levelFinishController", _levelFinishController);
    ar.Field("_levelParticleController", _levelParticleController);
    ar.Field("_wordObjectConnector", _wordObjectConnector);
    ar.Field("_playerSpawnInfo", _playerSpawnInfo);
    ar.Field("_enemySpawnInfo", _enemySpawnInfo);
    ar.Field("_cameraStartPoint", _cameraStartPoint);
    ar.Field("_enemyLevelInfo", _enemyLevelInfo);
    ar.Field("_playerLevelInfo", _playerLevelInfo);
    ar.Field("_dummyWeapon", _dummyWeapon);
    ar.Field("_timeScale", _timeScale);
    // The numeric defaults here repeat the member initialisers in the header; change both
    // together.
    ar.Field("_duration", _duration, 0.0f);
    ar.Field("_minForce", _minForce, 0.0f);
    ar.Field("_timeScaleCooldown", _timeScaleCooldown, 0.0f);
    ar.Field("_randomSeed", _randomSeed, 0);
}

// A null component, or one with no battle level above it, passes null on, which makes RandomOf try
// the current level.
engine::RandomGenerator& Level::RandomFor(const engine::Component* near) {
    Level* battle = near ? near->GetGameObject()->GetComponentInParent<Level>() : nullptr;
    return RandomOf(battle);
}

// Only a null level is replaced by the current one. A level that is not a battle gives the global
// generator straight away, and so does having no level at all, because dynamic_cast turns null
// into null.
engine::RandomGenerator& Level::RandomOf(CommonLevel* level) {
    if (!level && CommonLevelsManager::HasInstance()) level = CommonLevelsManager::Instance()->CurrentLevel();
    if (auto* battle = dynamic_cast<Level*>(level)) return battle->Random();
    return engine::Random::Global();
}

}  // namespace Quorvin
