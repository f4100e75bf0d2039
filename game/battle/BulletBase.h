#pragma once
// Projectiles. A bullet flies straight along its forward direction at _speed, looking _raycastDistance
// ahead every frame against _hitLayers (triggers ignored): what the look-ahead meets is damaged (a
// body part of another team) or broken (a breakable prop), and the bullet ends there. Trigger
// contacts on the way damage or break the same way but let the bullet fly on. A bullet ends by
// itself after _destroyDelay seconds of game time. BuckShot is a shell that on set-up fans out
// into pellets (a fractional count rounds up; the first flies straight) and ends at once.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/DamageInfo.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

class AudioSystemUnit;
class CharacterPartEntity;
class CommonLevel;
class EffectSpawner;

class BulletBase : public engine::MonoBehaviour {
public:
    virtual void Initialize();
    virtual void Dispose();
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void DestroyBullet();
    // The look-ahead; true when it met something (and the bullet ended).
    bool Raycast();
    void Damage(CharacterPartEntity* part, const engine::Vector3& point);
    void Hit();
    void DestroyTimer();

    CharacterTeam GetTeam() const { return Team; }
    void SetTeam(CharacterTeam team) { Team = team; }
    bool IsActive() const { return _isActive; }
    bool IsDestroyed() const { return _isDestroyed; }

    CharacterTeam Team = CharacterTeam::None;
    // The level the shot was fired in (its finish silences hits); the levels manager's current
    // level when not set.
    engine::Ref<CommonLevel> Level;

    void Serialize(engine::Archive& ar);

    DamageInfo _damageInfo;
    float _speed = 20.0f;
    float _raycastDistance = 0.5f;
    float _destroyDelay = 10.0f;
    int _hitLayers = engine::LayerMask::kEverything;
    engine::Ref<EffectSpawner> _hitEffect;
    engine::Ref<AudioSystemUnit> _hitSound;

protected:
    CommonLevel* CurrentLevel() const;
    // A part of another team that is not broken, on the fighters' layer; else none.
    CharacterPartEntity* EnemyPartOf(engine::Collider* collider) const;

    bool _isActive = false;
    bool _isDestroyed = false;
    engine::RaycastHit _hit;
    DelayManager::Handle _destroyCoroutine;
};

class BuckShot : public BulletBase {
public:
    void Initialize() override;

    void Serialize(engine::Archive& ar);

    float _buckEntityCount = 5.0f;
    float _spreadRadius = 0.1f;
    engine::Ref<BulletBase> _buckEntityPrefab;
};

}  // namespace Quorvin
