/*
 * Carries physics callbacks up two levels. A part's collision or trigger callback raises the
 * part's own event, and the controller, subscribed to the parts found below its game object,
 * raises its matching event and then does the fighter and trigger work. The list built by the
 * controller's Initialize is both the record of subscriptions that Dispose walks and the filter
 * that parts ask through CanCollide, so it has to be filled before contacts within one body can be
 * told apart. A part also follows its collision part: once that connection is lost it ignores
 * joint commands and reports no mass.
 */
#include "game/battle/CharacterCollisionController.h"

#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/TriggerBase.h"

namespace Quorvin {

// --- body part ------------------------------------------------------------------------------

void CharacterPartEntity::Initialize() {
    if (CollisionPart* part = _collisionPart.Get()) {
        IsBroken = false;
        // The flag keeps a repeated set-up from adding a second handler, while IsBroken is still
        // cleared each time.
        if (!_isSubscribed) part->OnConnectionLost.Subscribe(this, &CharacterPartEntity::CollisionPartOnConnectionLost);
        _isSubscribed = true;
    } else {
        // A part without a collision part counts as broken from the start, so joint commands are
        // ignored and Mass returns 0.
        IsBroken = true;
    }
}

void CharacterPartEntity::Dispose() {
    if (!_isSubscribed) return;
    // Cleared first, so a second call returns at once. IsBroken keeps its value until the next
    // Initialize.
    _isSubscribed = false;
    if (CollisionPart* part = _collisionPart.Get())
        part->OnConnectionLost.Unsubscribe(this, &CharacterPartEntity::CollisionPartOnConnectionLost);
}

void CharacterPartEntity::CollisionPartOnConnectionLost(CollisionPart* /*part*/) { IsBroken = true; }

void CharacterPartEntity::SetJointDrive(const engine::JointDrive& angularXDrive,
                                        const engine::JointDrive& angularYZDrive) {
    if (IsBroken) return;
    if (engine::ConfigurableJoint* joint = _configurableJoint.Get()) {
        joint->SetAngularXDrive(angularXDrive);
        joint->SetAngularYZDrive(angularYZDrive);
    }
}

void CharacterPartEntity::SetJointTargetRotation(const engine::Quaternion& rotation) {
    if (IsBroken) return;
    if (engine::ConfigurableJoint* joint = _configurableJoint.Get()) joint->SetTargetRotation(rotation);
}

// Returns 0 both for a broken part and for one without a rigidbody, so 0 alone does not tell the
// two apart.
float CharacterPartEntity::Mass() const {
    if (IsBroken) return 0.0f;
    engine::Rigidbody* body = _rigidbody.Get();
    return body ? body->Mass() : 0.0f;
}

// With a joint, the point is its anchor, taken from the joint's local space to world space;
// otherwise it is the part's own position. Unlike Mass, this does not look at IsBroken.
engine::Vector3 CharacterPartEntity::Com() const {
    if (engine::ConfigurableJoint* joint = _configurableJoint.Get())
        return joint->GetTransform()->TransformPoint(joint->Anchor());
    return GetTransform()->Position();
}

void CharacterPartEntity::OnCollisionEnter(const engine::Collision& collision) {
    if (!CanSendCollisions) return;
    // Contacts between two parts of the same fighter stop here. A part with no controller has no
    // such filter and relays them all.
    CharacterCollisionController* controller = _collisionController.Get();
    if (controller && !controller->CanCollide(collision.transform)) return;
    OnCollision.Raise(collision, this);
}

// CanCollide is not asked here, so listeners can also receive colliders that belong to the same
// fighter.
void CharacterPartEntity::OnTriggerEnter(engine::Collider* other) {
    if (!_canSendCollide) return;
    OnCollide.Raise(other, this);
}

void CharacterPartEntity::Serialize(engine::Archive& ar) {
    // CanSendCollisions is not among the stored fields, so a loaded part stays silent about
    // physical contacts until code turns it on.
    ar.Field("_partType", _partType, CharacterPartType::None);
    ar.Field("_collisionController", _collisionController);
    ar.Field("_rigidbody", _rigidbody);
    ar.Field("_configurableJoint", _configurableJoint);
    ar.Field("_canSendCollide", _canSendCollide, true);
    ar.Field("_colliders", _colliders);
    ar.Field("_collisionPart", _collisionPart);
}

// --- controller -----------------------------------------------------------------------------

void CharacterCollisionController::Initialize() {
    Dispose();  // a second set-up subscribes once
    for (CharacterPartEntity* part : GetGameObject()->GetComponentsInChildren<CharacterPartEntity>()) {
        part->OnCollision.Subscribe(this, &CharacterCollisionController::PartOnCollision);
        part->OnCollide.Subscribe(this, &CharacterCollisionController::PartOnCollide);
        _characterCollisions.emplace_back(part);
    }
}

void CharacterCollisionController::Dispose() {
    for (const auto& ref : _characterCollisions) {
        if (CharacterPartEntity* part = ref.Get()) {
            part->OnCollision.Unsubscribe(this, &CharacterCollisionController::PartOnCollision);
            part->OnCollide.Unsubscribe(this, &CharacterCollisionController::PartOnCollide);
        }
    }
    _characterCollisions.clear();
}

// Transforms are compared by identity, so a child object counts as the fighter's own only if it
// carries a CharacterPartEntity itself. With an empty list the answer is true for everything.
bool CharacterCollisionController::CanCollide(const engine::Transform* other) const {
    for (const auto& ref : _characterCollisions)
        if (CharacterPartEntity* part = ref.Get())
            if (part->GetTransform() == other) return false;
    return true;
}

void CharacterCollisionController::PartOnCollision(const engine::Collision& collision, CharacterPartEntity* part) {
    // A listener may destroy this controller during the event. The token is a local, so it can
    // still be checked before any member is read.
    const engine::LifeWeak alive = Lifetime();
    OnCollision.Raise(collision, part);
    if (alive.expired() || !collision.gameObject) return;
    // The mask holds one bit per layer: a mask of 512 (1 << 9) lets layer 9 through. The default
    // of 0 matches no layer, so OnCharacterCollide stays quiet until the mask is set.
    if (!engine::LayerMask(_collisionCharacterMask).Contains(collision.gameObject->Layer())) return;
    if (CharacterPartEntity* hit = collision.gameObject->GetComponent<CharacterPartEntity>())
        OnCharacterCollide.Raise(collision, hit);
}

void CharacterCollisionController::PartOnCollide(engine::Collider* collider, CharacterPartEntity* part) {
    const engine::LifeWeak alive = Lifetime();
    OnCollide.Raise(collider, part);
    if (alive.expired() || !collider) return;
    engine::GameObject* object = collider->GetGameObject();
    // OnCollide has already gone out at this point; the layer test limits only the calls to the
    // level trigger.
    if (!object || object->Layer() != engine::LayerMask::NameToLayer("Trigger")) return;
    TriggerBase* trigger = object->GetComponent<TriggerBase>();
    CharacterBase* character = _character.Get();
    if (!trigger || !character) return;
    // Each trigger call may destroy the trigger or this controller, so both tokens are checked
    // again before the next one. The call for any fighter comes first, then the one for its side;
    // a fighter whose team is None gets only the first.
    const engine::LifeWeak triggerAlive = trigger->Lifetime();
    trigger->AnyCharacterTrigger(character);
    if (triggerAlive.expired() || alive.expired()) return;
    if (character->GetCharacterTeam() == CharacterTeam::Enemy) trigger->EnemyCharacterTrigger(character);
    if (triggerAlive.expired() || alive.expired()) return;
    if (character->GetCharacterTeam() == CharacterTeam::Player) trigger->PlayerCharacterTrigger(character);
}

void CharacterCollisionController::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_collisionCharacterMask", _collisionCharacterMask, 0);
}

}  // namespace Quorvin
