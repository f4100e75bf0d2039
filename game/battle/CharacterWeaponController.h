#pragma once
// A fighter's weapon slot: the weapons found under it at set-up (hand parts) and one held weapon
// made from a WeaponSettings and joined to the forearm with a fixed joint. SetWeapon refuses
// (false) while a weapon is held. OnWeaponChanged tells the movement which body to steer.
// Dispose ends the weapons' work; the held weapon stays held. Safe to call twice.
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Quorvin {

class CharacterBase;
class CharacterWeaponController;
class CollisionRoot;
class WeaponSettings;

// The root of a weapon template. Melee and gun behaviour derive from it.
class WeaponBase : public engine::MonoBehaviour {
public:
    virtual void Initialize();
    virtual void Dispose();
    // A weapon with a breakable body runs its body's removal pass every frame while enabled.
    void Update() override;
    void AddJoint(engine::Rigidbody* connectedBody);
    // Lets go of the weapon: disposed, its joint gone and its collider solid.
    void Break();

    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    engine::Collider* Collider() const { return _collider.Get(); }
    engine::FixedJoint* Joint() const { return _joint.Get(); }
    CollisionRoot* Collision() const { return _collision.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    engine::Ref<CharacterBase> Character;
    engine::Ref<CharacterWeaponController> WeaponController;
    engine::Ref<WeaponSettings> Settings;
    bool ShouldPlayAffects = false;

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    int _weaponType = 0;
    engine::Ref<CollisionRoot> _collision;

protected:
    engine::Ref<engine::FixedJoint> _joint;
    bool _hasCollision = false;
    bool _isInitialized = false;
};

class CharacterWeaponController : public engine::MonoBehaviour {
public:
    engine::Event<WeaponBase*> OnWeaponChanged;

    void Initialize();
    void Dispose();
    bool SetWeapon(WeaponSettings* settings);
    void AddWeapon(WeaponBase* weapon);

    WeaponBase* CurrentWeapon() const { return _currentWeapon.Get(); }
    engine::Rigidbody* ForeArmRigidbody() const { return _foreArmRigidbody.Get(); }
    const std::vector<engine::Ref<WeaponBase>>& CurrentWeapons() const { return _currentWeapons; }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    engine::Ref<engine::Transform> _spawnWeaponPoint;
    engine::Ref<engine::Rigidbody> _foreArmRigidbody;

private:
    engine::Ref<WeaponBase> _currentWeapon;
    std::vector<engine::Ref<WeaponBase>> _currentWeapons;
};

}  // namespace Quorvin
