/*
 * Places weapon pick-ups in a level and hands their weapon to a touching fighter. StartMatch
 * starts a delayed call to Spawn, which draws spawn points and weapons at random, makes the
 * pick-ups and gives each its weapon; a pick-up that was given none takes its own _weaponSettings
 * in Start. A fighter's touch then offers the weapon through SetWeapon, and once it is accepted
 * the pick-up is switched off, not destroyed.
 */
#include "game/battle/SelectionWeapon.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/Random.h"
#include "engine/object/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/Level.h"
#include "game/battle/WeaponFeedback.h"
#include "game/battle/WeaponSettings.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/EffectsUtils.h"
#include "game/levels/CommonLevel.h"

namespace Quorvin {

// --- pick-up --------------------------------------------------------------------------------

void SelectionWeaponTrigger::Start() {
    // Skipped when Spawn has already set a weapon, so the one chosen by the controller is not
    // replaced by the template's own.
    if (_weaponSettings && !_currentWeaponSettings) Spawn(_weaponSettings.Get());
}

void SelectionWeaponTrigger::Spawn(WeaponSettings* settings) {
    if (!settings) return;
    if (EffectSpawner* effect = _spawnEffect.Get()) EffectsUtils::Spawn(effect);
    _currentWeaponSettings = settings;
    // A weapon without a model prefab can still be picked up; there is just nothing to show.
    if (engine::GameObject* model = settings->WeaponModelPrefab.Get()) {
        engine::GameObject* shown = engine::Instantiate(model, GetTransform());
        if (shown) shown->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        _currentModelPrefab = shown;
    }
}

void SelectionWeaponTrigger::AnyCharacterTrigger(CharacterBase* character) {
    WeaponSettings* settings = _currentWeaponSettings.Get();
    CharacterWeaponController* slot = character ? character->GetCharacterWeaponController() : nullptr;
    // A taken pick-up is inactive, so a further contact reported for it ends here and cannot arm a
    // second fighter.
    if (!settings || !slot || !GetGameObject()->ActiveInHierarchy()) return;
    if (!slot->SetWeapon(settings)) return;  // already armed: passes through
    if (EffectSpawner* effect = _selectionEffect.Get()) EffectsUtils::Spawn(effect);
    if (AudioSystemUnit* sound = _selectSounds.Get())
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
    GetGameObject()->SetActive(false);
}

void SelectionWeaponTrigger::Serialize(engine::Archive& ar) {
    ar.Field("_weaponSettings", _weaponSettings);
    ar.Field("_selectionEffect", _selectionEffect);
    ar.Field("_spawnEffect", _spawnEffect);
    ar.Field("_selectSounds", _selectSounds);
}

// --- scattering -----------------------------------------------------------------------------

void SelectionWeaponController::StartMatch() {
    // Cancels a pending call first, so a repeated StartMatch restarts the delay instead of
    // scattering twice.
    Dispose();
    _spawnCoroutine = DelayManager::Instance()->ExecuteInTime(_spawnDelay, [this] { Spawn(); }, this);
}

void SelectionWeaponController::Dispose() {
    if (_spawnCoroutine.IsRunning()) DelayManager::Instance()->StopExecuter(_spawnCoroutine);
    _spawnCoroutine = {};
}

void SelectionWeaponController::Spawn() {
    SelectionWeaponTrigger* prefab = _selectionWeaponTriggerPrefab.Get();
    if (!prefab || _spawnPoints.empty() || _weapons.empty()) return;
    engine::RandomGenerator& random = Level::RandomFor(this);
    const int length = static_cast<int>(_spawnPoints.size());
    // Points are drawn without repeats, so no entry of _spawnPoints is used twice in one
    // scattering.
    const std::vector<int> points = GetRandomNumbers(_spawnWeaponsCount, length, false, random);
    const std::vector<int> weapons =
        GetRandomNumbers(static_cast<int>(points.size()), static_cast<int>(_weapons.size()), _isRepeatWeapons, random);
    CommonLevel* level = WeaponFeedback::LevelOf(nullptr);
    engine::Transform* root = level ? level->SpawnObjectsRoot() : nullptr;
    // The loop follows weapons, which can be the shorter list: four points but three weapons
    // without repeats give three pick-ups, at the first three points drawn.
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        engine::Transform* point = _spawnPoints[static_cast<std::size_t>(points[i])].Get();
        if (!point) continue;
        SelectionWeaponTrigger* pickUp = engine::Instantiate(prefab, point->Position(), point->Rotation(), root);
        if (pickUp) pickUp->Spawn(_weapons[static_cast<std::size_t>(weapons[i])].Get());
    }
}

std::vector<int> SelectionWeaponController::GetRandomNumbers(int count, int length, bool isRepeat,
                                                             engine::RandomGenerator& random) {
    std::vector<int> out;
    if (length <= 0) return out;
    // Without repeats more numbers than values would never end.
    if (!isRepeat) count = std::min(count, length);
    // With length 4 and count 3, draws of 2, 2, 0, 3 give {2, 0, 3}: the second 2 is drawn again.
    // A count of zero or less gives an empty list.
    for (int slot = 0; slot < count; ++slot) {
        int value = random.Range(0, length);
        while (!isRepeat && std::find(out.begin(), out.end(), value) != out.end()) value = random.Range(0, length);
        out.push_back(value);
    }
    return out;
}

void SelectionWeaponController::Serialize(engine::Archive& ar) {
    ar.Field("_spawnDelay", _spawnDelay, 5.0f);
    ar.Field("_spawnWeaponsCount", _spawnWeaponsCount, 1);
    ar.Field("_isRepeatWeapons", _isRepeatWeapons, false);
    ar.Field("_spawnPoints", _spawnPoints);
    ar.Field("_weapons", _weapons);
    ar.Field("_selectionWeaponTriggerPrefab", _selectionWeaponTriggerPrefab);
}

}  // namespace Quorvin
