#pragma once
// The battle arena: the level component of every battle level template. It spawns the player's
// fighter and one enemy from two spawn records, makes them opponents, points the camera at them,
// offers the level's weapon at the start, slows time down briefly on strong hits (real-time
// duration and cooldown), and finishes through its LevelFinishController when a fighter dies:
// the enemy's death is a win. Every delay it starts is bound to it and ends with it. The fight's
// random stream is owned by the level and seeded from _randomSeed at Initialize.
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "engine/runtime/Routine.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/LevelParticleController.h"
#include "game/core/time/TimeChangeInfo.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/WorldObjectConnector.h"

namespace Quorvin {

class CharacterBase;
class CollisionRoot;
class LevelFinishController;
class WeaponSettings;
struct DamageInfo;

struct CharacterSpawnInfo {
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<CharacterBase> Prefab;

    // A copy of the template at the spawn point's world pose, under `parent`.
    CharacterBase* Create(engine::Transform* parent) const;

    void Serialize(engine::Archive& ar);
};

class Level : public CommonLevel {
public:
    engine::Transform* SpawnObjectsRoot() const override;
    bool IsLevelFinished() const override;
    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;
    void FinishLevel(bool isWin) override;
    void OnDestroy() override;

    // The level's marker connector for "Default" (none when the template has none); nothing else.
    IWorldObjectConnector* FindWorldObjectConnector(const std::string& type) const override;

    template <typename T>
    T* CreateCharacter(const CharacterSpawnInfo& info) {
        return dynamic_cast<T*>(CreateCharacterImplementation(info));
    }

    void GetWeapon(WeaponSettings* weapon);
    void CameraFocusCharacter();
    void PlayVoxelBreak(const VoxelBreakInfo& info);
    void CharacterBaseOnOnKilled(CharacterBase* character);
    void CharacterBaseOnOnDamage(const DamageInfo& info);

    LevelFinishController* GetLevelFinishController() const { return _levelFinishController.Get(); }
    EnemyImplementation* GetEnemyImplementation() const { return _enemyImplementation.Get(); }
    PlayerImplementation* GetPlayerImplementation() const { return _playerImplementation.Get(); }
    const PlayerLevelInfo& GetPlayerLevelInfo() const { return _playerLevelInfo; }
    float MinForce() const { return _minForce; }
    const std::vector<engine::Ref<CharacterBase>>& Characters() const { return _characters; }
    CharacterBase* PlayerCharacter() const;
    CharacterBase* EnemyCharacter() const;
    const std::vector<engine::Ref<CollisionRoot>>& Collisions() const { return _collisions; }
    bool IsSlowMotionCooldown() const;
    engine::RandomGenerator& Random() { return _random; }
    // The fight's random stream when `level` is a battle level, else the global one: draws
    // that shape a fight come from its own stream, so the same input replays the same fight.
    static engine::RandomGenerator& RandomOf(CommonLevel* level);
    // The same for an object of the level: the battle level above it, else the current one.
    static engine::RandomGenerator& RandomFor(const engine::Component* near);

    void Serialize(engine::Archive& ar);

    engine::Ref<LevelFinishController> _levelFinishController;
    engine::Ref<LevelParticleController> _levelParticleController;
    engine::Ref<TransformWorldObjectConnector> _wordObjectConnector;  // the marker connector of type "Default"
    CharacterSpawnInfo _playerSpawnInfo;
    CharacterSpawnInfo _enemySpawnInfo;
    engine::Ref<engine::Transform> _cameraStartPoint;
    EnemyLevelInfo _enemyLevelInfo;
    PlayerLevelInfo _playerLevelInfo;
    engine::Ref<WeaponSettings> _dummyWeapon;
    TimeChangeInfo _timeScale;
    float _duration = 0.0f;           // real seconds the slow motion lasts
    float _minForce = 0.0f;           // strong-hit threshold
    float _timeScaleCooldown = 0.0f;  // real seconds from a slow motion's start
    int _randomSeed = 0;

private:
    CharacterImplementation* CreateCharacterImplementation(const CharacterSpawnInfo& info);
    void StopSlowMotionDelays();
    void UnsubscribeCharacter(CharacterBase* character);

    engine::Ref<PlayerImplementation> _playerImplementation;
    engine::Ref<EnemyImplementation> _enemyImplementation;
    std::vector<engine::Ref<CharacterBase>> _characters;
    engine::RoutineHandle _damageTimeScaleCoroutine;
    engine::RoutineHandle _damageTimeScaleCooldownCoroutine;
    engine::Ref<engine::Transform> _currentSpawnRoot;
    std::vector<engine::Ref<CollisionRoot>> _collisions;
    engine::RandomGenerator _random;
};

}  // namespace Quorvin
