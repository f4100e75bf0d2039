#pragma once
// Weapon pick-ups. A SelectionWeaponTrigger is a level trigger that shows a weapon's model and
// hands the weapon to the first fighter without one that touches it; a fighter that holds a
// weapon passes through. SelectionWeaponController scatters pick-ups over spawn points some game
// seconds after StartMatch.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "game/battle/TriggerBase.h"
#include "game/core/services/DelayManager.h"

namespace engine {
class RandomGenerator;
}

namespace Quorvin {

class AudioSystemUnit;
class EffectSpawner;
class WeaponSettings;

class SelectionWeaponTrigger : public TriggerBase {
public:
    void Start() override;
    void AnyCharacterTrigger(CharacterBase* character) override;
    void Spawn(WeaponSettings* settings);

    WeaponSettings* CurrentWeaponSettings() const { return _currentWeaponSettings.Get(); }
    engine::GameObject* CurrentModel() const { return _currentModelPrefab.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<WeaponSettings> _weaponSettings;
    engine::Ref<EffectSpawner> _selectionEffect;
    engine::Ref<EffectSpawner> _spawnEffect;
    engine::Ref<AudioSystemUnit> _selectSounds;

private:
    engine::Ref<engine::GameObject> _currentModelPrefab;
    engine::Ref<WeaponSettings> _currentWeaponSettings;
};

class SelectionWeaponController : public engine::MonoBehaviour {
public:
    void Initialize() {}
    void StartMatch();
    void Spawn();
    void Dispose();
    // `count` uniform integers in 0..length-1; without repeats each differs from the earlier ones
    // (then at most `length` numbers are drawn).
    static std::vector<int> GetRandomNumbers(int count, int length, bool isRepeat, engine::RandomGenerator& random);

    void Serialize(engine::Archive& ar);

    float _spawnDelay = 5.0f;
    int _spawnWeaponsCount = 1;
    bool _isRepeatWeapons = false;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    std::vector<engine::Ref<WeaponSettings>> _weapons;
    engine::Ref<SelectionWeaponTrigger> _selectionWeaponTriggerPrefab;

private:
    DelayManager::Handle _spawnCoroutine;
};

}  // namespace Quorvin
