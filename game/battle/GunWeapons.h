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

// What every gun shares: the bullet it copies and where it leaves, the first and the reload delay,
// the shot's sound and feel, and the one pending delay that brings the next shot or burst.
class GunWeapon : public WeaponBase {
public:
    void Initialize() override;
    void Dispose() override;
    // Cancels what is pending; no more shots until the weapon is set up again.
    virtual void StopFire();

    // The last bullet fired (gone once it has ended).
    BulletBase* CurrentBullet() const { return _currentBullet.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<BulletBase> _bulletPrefab;
    engine::Ref<engine::Transform> _spawnBulletPoint;
    float _startDelay = 1.0f;
    float _reloadDelay = 1.0f;
    TapticPlugin::ImpactFeedback _shotFeedBack = TapticPlugin::ImpactFeedback::None;
    engine::Ref<AudioSystemUnit> _shotSound;

protected:
    // What the gun does when a delay set by Reload runs out.
    virtual void Reloaded() = 0;
    // Replaces the pending delay by one of `seconds` that ends in Reloaded.
    void Reload(float seconds);
    // One bullet out of the spawn point; it becomes the current bullet.
    void FireBullet();
    // The shot's sound and feel, when this weapon plays its own.
    void PlayShot();

    DelayManager::Handle _reloadCoroutine;
    engine::Ref<BulletBase> _currentBullet;
};

class RifleWeapon : public GunWeapon {
public:
    virtual void StartFire();
    void BeforeShot();
    virtual void Shot();
    void StopFireInQueue();
    void StopFire() override;

    void Serialize(engine::Archive& ar);

    float _reloadQueueDelay = 0.1f;
    int _bulletsInQueue = 1;

protected:
    void Reloaded() override { StartFire(); }
    void QueueStep();

    DelayManager::Handle _reloadQueueCoroutine;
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

class ShotgunWeapon : public GunWeapon {
public:
    void Shot();

protected:
    void Reloaded() override { Shot(); }
};

}  // namespace Quorvin
