/*
 * Runs each gun as a chain of delays. Initialize starts the first through Reload, its end calls
 * Reloaded, and the derived gun fires and calls Reload again. Rifle and minigun use a second
 * handle for the spacing inside a burst, so stopping them has to cancel both. Firing can end the
 * weapon's own life, which is why code that goes on after a shot checks a lifetime token first.
 */
#include "game/battle/GunWeapons.h"

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/BulletBase.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/WeaponFeedback.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/levels/CommonLevel.h"

namespace Quorvin {

namespace {

// The manager is asked only for a handle that still runs; the handle is cleared either way, so
// calling this twice is harmless.
void Stop(DelayManager::Handle& handle) {
    if (handle.IsRunning()) DelayManager::Instance()->StopExecuter(handle);
    handle = {};
}

void PlayShotOf(WeaponBase& weapon, AudioSystemUnit* sound, TapticPlugin::ImpactFeedback impact) {
    if (!weapon.ShouldPlayAffects) return;
    WeaponFeedback::PlayShot(WeaponFeedback::LevelOf(weapon.Character.Get()), sound, impact);
}

}  // namespace

BulletBase* detail::FireBullet(WeaponBase& weapon, BulletBase* prefab, engine::Transform* point) {
    if (!prefab) return nullptr;
    CharacterBase* owner = weapon.Character.Get();
    CommonLevel* level = WeaponFeedback::LevelOf(owner);
    // Without a spawn point the bullet leaves from the weapon's own transform.
    engine::Transform* from = point ? point : weapon.GetTransform();
    BulletBase* bullet =
        engine::Instantiate(prefab, from->Position(), from->Rotation(), level ? level->SpawnObjectsRoot() : nullptr);
    if (!bullet) return nullptr;
    // Team and level are set before Initialize, so the bullet's set-up can already read them. A
    // weapon without an owner fires for team None.
    bullet->Team = owner ? owner->GetCharacterTeam() : CharacterTeam::None;
    bullet->Level = level;
    bullet->Initialize();
    return bullet;
}

// --- every gun -------------------------------------------------------------------------------

void GunWeapon::Initialize() {
    WeaponBase::Initialize();
    Reload(_startDelay);
}

void GunWeapon::Dispose() {
    WeaponBase::Dispose();
    // Virtual call: for a rifle it also cancels the burst, and for a minigun the background sound.
    StopFire();
}

void GunWeapon::StopFire() { Stop(_reloadCoroutine); }

void GunWeapon::Reload(float seconds) {
    // Cancelling first keeps a single pending delay, so repeated calls restart the wait instead of
    // adding a second chain of shots.
    Stop(_reloadCoroutine);
    _reloadCoroutine = DelayManager::Instance()->ExecuteInTime(seconds, [this] { Reloaded(); }, this);
}

void GunWeapon::FireBullet() {
    _currentBullet = detail::FireBullet(*this, _bulletPrefab.Get(), _spawnBulletPoint.Get());
}

void GunWeapon::PlayShot() { PlayShotOf(*this, _shotSound.Get(), _shotFeedBack); }

void GunWeapon::Serialize(engine::Archive& ar) {
    WeaponBase::Serialize(ar);
    ar.Field("_bulletPrefab", _bulletPrefab);
    ar.Field("_spawnBulletPoint", _spawnBulletPoint);
    ar.Field("_startDelay", _startDelay, 1.0f);
    ar.Field("_reloadDelay", _reloadDelay, 1.0f);
    ar.Field("_shotFeedBack", _shotFeedBack, TapticPlugin::ImpactFeedback::None);
    ar.Field("_shotSound", _shotSound);
}

// --- rifle ----------------------------------------------------------------------------------

void RifleWeapon::StartFire() {
    // Refilled for every burst. The first shot does not come at once: BeforeShot waits one
    // _reloadQueueDelay ahead of it.
    _currentCountBulletsInQueue = _bulletsInQueue;
    BeforeShot();
}

void RifleWeapon::BeforeShot() {
    StopFireInQueue();
    _reloadQueueCoroutine = DelayManager::Instance()->ExecuteInTime(_reloadQueueDelay, [this] { QueueStep(); }, this);
}

void RifleWeapon::QueueStep() {
    if (_currentCountBulletsInQueue > 0) {
        // Taken before the shot, because afterwards the weapon may be gone and the count must not
        // be touched.
        const engine::LifeWeak alive = Lifetime();
        Shot();
        if (alive.expired()) return;
        --_currentCountBulletsInQueue;
        BeforeShot();
        return;
    }
    // Has to come before Reload: StopFire cancels _reloadCoroutine too, so the other order would
    // cancel the new pause and end the firing. In a minigun it also silences the background sound
    // between bursts.
    StopFire();
    Reload(_reloadDelay);
}

void RifleWeapon::Shot() {
    FireBullet();
    PlayShot();
}

void RifleWeapon::StopFireInQueue() { Stop(_reloadQueueCoroutine); }

void RifleWeapon::StopFire() {
    StopFireInQueue();
    GunWeapon::StopFire();
}

void RifleWeapon::Serialize(engine::Archive& ar) {
    GunWeapon::Serialize(ar);
    ar.Field("_reloadQueueDelay", _reloadQueueDelay, 0.1f);
    ar.Field("_bulletsInQueue", _bulletsInQueue, 1);
}

// --- minigun --------------------------------------------------------------------------------

void MinigunWeapon::StartFire() {
    RifleWeapon::StartFire();
    if (!ShouldPlayAffects) return;
    const CommonLevel* level = WeaponFeedback::LevelOf(Character.Get());
    WeaponFeedback::PlaySound(level, _startBackgroundSound.Get());
    WeaponFeedback::PlaySound(level, _backgroundSound.Get());
}

void MinigunWeapon::StopFire() {
    RifleWeapon::StopFire();
    if (!ShouldPlayAffects) return;
    if (AudioSystemUnit* sound = _backgroundSound.Get())
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Stop(sound);
}

void MinigunWeapon::Serialize(engine::Archive& ar) {
    RifleWeapon::Serialize(ar);
    ar.Field("_startBackgroundSound", _startBackgroundSound);
    ar.Field("_backgroundSound", _backgroundSound);
}

// --- shotgun --------------------------------------------------------------------------------

void ShotgunWeapon::Shot() {
    // Drops a reload still pending when Shot is called directly, so the old delay cannot bring an
    // extra shell.
    Stop(_reloadCoroutine);
    const engine::LifeWeak alive = Lifetime();
    FireBullet();
    if (alive.expired()) return;
    PlayShot();
    Reload(_reloadDelay);
}

}  // namespace Quorvin
