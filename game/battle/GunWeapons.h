#pragma once
// Guns: they fire on their own from set-up until disposal, straight along their spawn point's
// forward direction. Rifle and minigun fire bursts: after _startDelay, _bulletsInQueue shots
// _reloadQueueDelay apart, then a pause of _reloadDelay before the next burst starts; with N shots
// of spacing q and pause r, bursts start (N + 1) * q + r apart. The shotgun fires one shell after
// _startDelay and one every _reloadDelay. All delays are game seconds bound to the weapon. Only a
// weapon that plays its own affects sounds and shakes, and never after the level's finish.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/core/haptics/ImpactFeedback.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

class AudioSystemUnit;
class BulletBase;

namespace detail {
// A bullet copied from `prefab` at `point`, in the owner's level, of the owner's team, set up.
BulletBase* FireBullet(WeaponBase& weapon, BulletBase* prefab, engine::Transform* point);
}

class RifleWeapon : public WeaponBase {
public:
    void Initialize() override;
    void Dispose() override;

    virtual void StartFire();
    void BeforeShot();
    virtual void Shot();
    void StopFireInQueue();
    virtual void StopFire();

    // The last bullet fired (gone once it has ended).
    BulletBase* CurrentBullet() const { return _currentBullet.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<BulletBase> _bulletPrefab;
    engine::Ref<engine::Transform> _spawnBulletPoint;
    float _startDelay = 1.0f;
    float _reloadDelay = 1.0f;
    float _reloadQueueDelay = 0.1f;
    int _bulletsInQueue = 1;
    TapticPlugin::ImpactFeedback _shotFeedBack = TapticPlugin::ImpactFeedback::None;
    engine::Ref<AudioSystemUnit> _shotSound;

protected:
    void QueueStep();

    DelayManager::Handle _reloadCoroutine;
    DelayManager::Handle _reloadQueueCoroutine;
    engine::Ref<BulletBase> _currentBullet;
    int _currentCountBulletsInQueue = 0;
};

class MinigunWeapon : public RifleWeapon {
public:
    void StartFire() override;
    void StopFire() override;

    void Serialize(engine::Archive& ar);

    engine::Ref<AudioSystemUnit> _startBackgroundSound;
    engine::Ref<AudioSystemUnit> _backgroundSound;
};

class ShotgunWeapon : public WeaponBase {
public:
    void Initialize() override;
    void Dispose() override;
    void Shot();

    BulletBase* CurrentBullet() const { return _currentBullet.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<BulletBase> _bulletPrefab;
    engine::Ref<engine::Transform> _spawnBulletPoint;
    float _startDelay = 1.0f;
    float _reloadDelay = 1.0f;
    TapticPlugin::ImpactFeedback _shotFeedBack = TapticPlugin::ImpactFeedback::None;
    engine::Ref<AudioSystemUnit> _shotSound;

private:
    DelayManager::Handle _reloadCoroutine;
    engine::Ref<BulletBase> _currentBullet;
};

}  // namespace Quorvin
