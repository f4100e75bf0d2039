/*
 * Sets up, equips and retires the weapons of one fighter. Weapons already under the object are
 * collected once in Initialize, while SetWeapon builds the held one from a prefab. Both paths
 * write the owner references before calling the weapon's own Initialize, which enables its
 * component and its breakable body. From then on the weapon's Update drives that body until
 * Dispose or Break turns the component off.
 */
#include "game/battle/CharacterWeaponController.h"

#include <set>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/WeaponSettings.h"

namespace Quorvin {

// --- weapon ---------------------------------------------------------------------------------

void WeaponBase::Initialize() {
    _isInitialized = true;
    SetEnabled(true);
    // Cached so that Update can leave at once for weapons without a breakable body.
    _hasCollision = static_cast<bool>(_collision);
    if (CollisionRoot* body = _collision.Get()) body->Initialize();
}

void WeaponBase::Dispose() {
    _isInitialized = false;
    SetEnabled(false);
    if (CollisionRoot* body = _collision.Get()) body->Dispose();
}

void WeaponBase::Update() {
    if (!_hasCollision) return;
    if (CollisionRoot* body = _collision.Get()) body->CheckDestruction();
}

void WeaponBase::AddJoint(engine::Rigidbody* connectedBody) {
    // The joint is made once and reused: a second call only connects it to another body.
    if (!_joint) _joint = GetGameObject()->AddComponent<engine::FixedJoint>();
    if (engine::FixedJoint* joint = _joint.Get()) joint->SetConnectedBody(connectedBody);
}

void WeaponBase::Break() {
    Dispose();
    if (engine::FixedJoint* joint = _joint.Get()) engine::Object::Destroy(joint);
    // Cleared so that a later AddJoint makes a new joint instead of reaching for the destroyed
    // one.
    _joint = nullptr;
    if (engine::Collider* collider = _collider.Get()) collider->SetIsTrigger(false);
}

void WeaponBase::Serialize(engine::Archive& ar) {
    // The joint, owner and settings are not stored; AddJoint and the slot fill them in at run
    // time.
    ar.Field("_rigidbody", _rigidbody);
    ar.Field("_collider", _collider);
    ar.Field("_weaponType", _weaponType, 0);
    ar.Field("_collision", _collision);
}

// --- slot -----------------------------------------------------------------------------------

void CharacterWeaponController::Initialize() {
    _currentWeapons.clear();
    std::set<std::string> stems;
    for (WeaponBase* weapon : GetGameObject()->GetComponentsInChildren<WeaponBase>()) {
        AddWeapon(weapon);
        const std::string& name = weapon->GetGameObject()->Name();
        // The stem is the name up to the first underscore: "Hand_L" and "Hand_R" both give "Hand",
        // so only the first found gets true. Without an underscore the whole name is the stem.
        const std::string stem = name.substr(0, name.find('_'));
        // Of hand weapons named alike only the first plays its own sounds.
        weapon->ShouldPlayAffects = stems.insert(stem).second;
    }
}

void CharacterWeaponController::AddWeapon(WeaponBase* weapon) {
    weapon->Character = _character.Get();
    weapon->WeaponController = this;
    weapon->Initialize();
    _currentWeapons.emplace_back(weapon);
}

bool CharacterWeaponController::SetWeapon(WeaponSettings* settings) {
    if (_currentWeapon) return false;
    if (!settings || !settings->WeaponPrefab) return false;
    CharacterBase* character = _character.Get();
    engine::Transform* root = character ? character->GetTransform() : GetTransform();
    // Made at the spawn point rather than moved there, so its body and the fixed joint start from
    // the pose the weapon is held in.
    engine::Transform* point = _spawnWeaponPoint.Get();
    WeaponBase* weapon = point ? engine::Instantiate(settings->WeaponPrefab.Get(), point->Position(), point->Rotation(), root)
                               : engine::Instantiate(settings->WeaponPrefab.Get(), root);
    if (!weapon) return false;
    weapon->Settings = settings;
    weapon->Character = character;
    weapon->WeaponController = this;
    weapon->AddJoint(_foreArmRigidbody.Get());
    // Recorded before Initialize and the event, so a handler that asks for CurrentWeapon already
    // gets the new weapon.
    _currentWeapon = weapon;
    weapon->Initialize();
    OnWeaponChanged.Raise(weapon);
    return true;
}

void CharacterWeaponController::Dispose() {
    // SetWeapon does not add the held weapon to _currentWeapons, so it is disposed separately from
    // the loop below.
    if (WeaponBase* held = _currentWeapon.Get()) held->Dispose();
    if (CharacterBase* character = _character.Get())
        if (CharacterAnimatorController* animator = character->AnimatorController()) animator->SwitchAnimator(false);
    for (const auto& ref : _currentWeapons)
        if (WeaponBase* weapon = ref.Get()) weapon->Dispose();
}

void CharacterWeaponController::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_spawnWeaponPoint", _spawnWeaponPoint);
    ar.Field("_foreArmRigidbody", _foreArmRigidbody);
}

}  // namespace Quorvin
