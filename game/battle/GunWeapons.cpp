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
    engine::Transform* from = point ? point : weapon.GetTransform();
    BulletBase* bullet =
        engine::Instantiate(prefab, from->Position(), from->Rotation(), level ? level->SpawnObjectsRoot() : nullptr);
    if (!bullet) return nullptr;
    bullet->Team = owner ? owner->GetCharacterTeam() : CharacterTeam::None;
    bullet->Level = level;
    bullet->Initialize();
    return bullet;
}

// --- rifle ----------------------------------------------------------------------------------

void RifleWeapon::Initialize() {
    WeaponBase::Initialize();
    Stop(_reloadCoroutine);
    _reloadCoroutine = DelayManager::Instance()->ExecuteInTime(_startDelay, [this] { StartFire(); }, this);
}

void RifleWeapon::Dispose() {
    WeaponBase::Dispose();
    StopFire();
}

void RifleWeapon::StartFire() {
    _currentCountBulletsInQueue = _bulletsInQueue;
    BeforeShot();
}

void RifleWeapon::BeforeShot() {
    StopFireInQueue();
    _reloadQueueCoroutine = DelayManager::Instance()->ExecuteInTime(_reloadQueueDelay, [this] { QueueStep(); }, this);
}

void RifleWeapon::QueueStep() {
    if (_currentCountBulletsInQueue > 0) {
        const engine::LifeWeak alive = Lifetime();
        Shot();
        if (alive.expired()) return;
        --_currentCountBulletsInQueue;
        BeforeShot();
        return;
    }
    StopFire();
    _reloadCoroutine = DelayManager::Instance()->ExecuteInTime(_reloadDelay, [this] { StartFire(); }, this);
}

void RifleWeapon::Shot() {
    _currentBullet = detail::FireBullet(*this, _bulletPrefab.Get(), _spawnBulletPoint.Get());
    PlayShotOf(*this, _shotSound.Get(), _shotFeedBack);
}

void RifleWeapon::StopFireInQueue() { Stop(_reloadQueueCoroutine); }

void RifleWeapon::StopFire() {
    StopFireInQueue();
    Stop(_reloadCoroutine);
}

void RifleWeapon::Serialize(engine::Archive& ar) {
    WeaponBase::Serialize(ar);
    ar.Field("_bulletPrefab", _bulletPrefab);
    ar.Field("_spawnBulletPoint", _spawnBulletPoint);
    ar.Field("_startDelay", _startDelay, 1.0f);
    ar.Field("_reloadDelay", _reloadDelay, 1.0f);
    ar.Field("_reloadQueueDelay", _reloadQueueDelay, 0.1f);
    ar.Field("_bulletsInQueue", _bulletsInQueue, 1);
    ar.Field("_shotFeedBack", _shotFeedBack, TapticPlugin::ImpactFeedback::None);
    ar.Field("_shotSound", _shotSound);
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

void ShotgunWeapon::Initialize() {
    WeaponBase::Initialize();
    Stop(_reloadCoroutine);
    _reloadCoroutine = DelayManager::Instance()->ExecuteInTime(_startDelay, [this] { Shot(); }, this);
}

void ShotgunWeapon::Dispose() {
    WeaponBase::Dispose();
    Stop(_reloadCoroutine);
}

void ShotgunWeapon::Shot() {
    Stop(_reloadCoroutine);
    const engine::LifeWeak alive = Lifetime();
    _currentBullet = detail::FireBullet(*this, _bulletPrefab.Get(), _spawnBulletPoint.Get());
    if (alive.expired()) return;
    PlayShotOf(*this, _shotSound.Get(), _shotFeedBack);
    _reloadCoroutine = DelayManager::Instance()->ExecuteInTime(_reloadDelay, [this] { Shot(); }, this);
}

void ShotgunWeapon::Serialize(engine::Archive& ar) {
    WeaponBase::Serialize(ar);
    ar.Field("_bulletPrefab", _bulletPrefab);
    ar.Field("_spawnBulletPoint", _spawnBulletPoint);
    ar.Field("_startDelay", _startDelay, 1.0f);
    ar.Field("_reloadDelay", _reloadDelay, 1.0f);
    ar.Field("_shotFeedBack", _shotFeedBack, TapticPlugin::ImpactFeedback::None);
    ar.Field("_shotSound", _shotSound);
}

}  // namespace Quorvin
