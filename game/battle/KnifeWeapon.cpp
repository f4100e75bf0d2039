/*
 * Turns physics contacts into damage. Both contact callbacks filter by the weapon's state and the
 * touched object's layer, then meet in Damage with a collider and a world point. Damage resolves
 * the body part, its fighter and that fighter's health, fills the _damageInfo record and hands it
 * over. It then moves _activeAgainAt forward, and IsActive compares that deadline with game time
 * to refuse contacts until it passes.
 */
#include "game/battle/KnifeWeapon.h"

#include <glm/geometric.hpp>

#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/HealthComponent.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/levels/CommonLevel.h"

namespace Quorvin {

namespace {

// A negative index for the name matches no object, and neither does a null object.
bool IsFighterLayer(const engine::GameObject* object) {
    const int ragdoll = engine::LayerMask::NameToLayer("Ragdoll");
    return object && ragdoll >= 0 && object->Layer() == ragdoll;
}

}  // namespace

void KnifeWeapon::Initialize() {
    WeaponBase::Initialize();
    _isActive = true;
    _activeAgainAt = 0.0;
}

void KnifeWeapon::Dispose() {
    WeaponBase::Dispose();
    _isActive = false;
    _activeAgainAt = 0.0;
}

// The rest after a hit is a deadline on the game clock, so it ends with the weapon.
bool KnifeWeapon::IsActive() const { return _isActive && engine::Time::GameTime() >= _activeAgainAt; }

void KnifeWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!IsActive() || !other || !IsFighterLayer(other->GetGameObject())) return;
    // The trigger callback gets no contact points, so the spot on the other collider nearest to
    // the weapon stands in for one.
    Damage(other, other->ClosestPoint(GetTransform()->Position()));
}

void KnifeWeapon::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsActive() || !IsFighterLayer(collision.gameObject) || !collision.collider) return;
    const engine::Vector3 point =
        collision.contacts.empty() ? collision.collider->GetTransform()->Position() : collision.contacts.front().point;
    Damage(collision.collider, point);
}

bool KnifeWeapon::Damage(engine::Collider* collider, const engine::Vector3& point) {
    CharacterBase* owner = Character.Get();
    CharacterPartEntity* part = collider ? collider->GetGameObject()->GetComponent<CharacterPartEntity>() : nullptr;
    // Leaving here does not touch the deadline, so brushing a teammate or a broken part keeps the
    // weapon ready for the next contact.
    if (!owner || !part || part->IsBroken || part->Team == owner->GetCharacterTeam()) return false;
    CharacterBase* victim = part->Character.Get();
    HealthComponent* health = victim ? victim->GetHealthComponent() : nullptr;
    if (!health) return false;

    engine::Vector3 velocity(0.0f);
    if (CharacterWeaponController* slot = WeaponController.Get())
        if (engine::Rigidbody* foreArm = slot->ForeArmRigidbody()) velocity = foreArm->Velocity();
    const float speed = glm::length(velocity);
    // A forearm moving at (3, 0, 4) gives speed 5 and direction (0.6, 0, 0.8). At rest, the
    // threshold avoids a division by zero and the direction stays zero.
    _damageInfo.ForceDirection = speed > 1e-5f ? velocity / speed : engine::Vector3(0.0f);
    _damageInfo.HitPoint = point;
    _damageInfo.DamagedRigidbody = part->Rigidbody();
    _damageInfo.HitVelocityMagnitude = speed;
    // Damage handlers may destroy this weapon, so the token is taken before the call and no member
    // is touched once it has expired.
    const engine::LifeWeak alive = Lifetime();
    health->TryDamage(_damageInfo);
    if (alive.expired()) return true;

    // With a delay of 0.5, a hit at game time 12.0 blocks contacts until 12.5.
    _activeAgainAt = engine::Time::GameTime() + _damageDelay;
    CommonLevel* level = owner->CurrentLevel();
    if (!(level && level->IsLevelFinished()))
        if (AudioSystemUnit* sound = _hitSound.Get())
            if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
    return true;
}

void KnifeWeapon::Serialize(engine::Archive& ar) {
    WeaponBase::Serialize(ar);
    ar.Field("_damageInfo", _damageInfo);
    ar.Field("_damageDelay", _damageDelay, 0.5f);
    ar.Field("_hitSound", _hitSound);
}

}  // namespace Quorvin
