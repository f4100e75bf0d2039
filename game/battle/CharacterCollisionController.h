#pragma once
// Body contacts and trigger contacts of a fighter. Each jointed body part (CharacterPartEntity)
// relays its physical contacts only while CanSendCollisions is set (off by default) and its
// trigger contacts while _canSendCollide is set (on by default). The controller raises its own
// events for every relayed contact, names the other fighter's hit part, and tells level triggers
// (layer "Trigger") which fighter entered them.
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/BattleEnums.h"

namespace Quorvin {

class CharacterBase;
class CharacterCollisionController;
class CollisionPart;

class CharacterPartEntity : public engine::MonoBehaviour {
public:
    engine::Event<const engine::Collision&, CharacterPartEntity*> OnCollision;
    engine::Event<engine::Collider*, CharacterPartEntity*> OnCollide;

    void Initialize();
    void Dispose();
    void SetJointDrive(const engine::JointDrive& angularXDrive, const engine::JointDrive& angularYZDrive);
    void SetJointTargetRotation(const engine::Quaternion& rotation);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    CharacterPartType PartType() const { return _partType; }
    CharacterCollisionController* CollisionController() const { return _collisionController.Get(); }
    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    engine::ConfigurableJoint* ConfigurableJoint() const { return _configurableJoint.Get(); }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }
    float Mass() const;
    engine::Vector3 Com() const;

    CharacterTeam Team = CharacterTeam::None;
    engine::Ref<CharacterBase> Character;
    bool IsBroken = false;
    bool CanSendCollisions = false;

    void Serialize(engine::Archive& ar);

    CharacterPartType _partType = CharacterPartType::None;
    engine::Ref<CharacterCollisionController> _collisionController;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::ConfigurableJoint> _configurableJoint;
    bool _canSendCollide = true;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<CollisionPart> _collisionPart;

private:
    void CollisionPartOnConnectionLost(CollisionPart* part);
    bool _isSubscribed = false;
};

class CharacterCollisionController : public engine::MonoBehaviour {
public:
    engine::Event<engine::Collider*, CharacterPartEntity*> OnCollide;
    engine::Event<const engine::Collision&, CharacterPartEntity*> OnCollision;
    // The contact and the other fighter's part that was hit.
    engine::Event<const engine::Collision&, CharacterPartEntity*> OnCharacterCollide;

    void Initialize();
    void Dispose();
    // False when `other` is the transform of one of this fighter's own parts.
    bool CanCollide(const engine::Transform* other) const;

    CharacterBase* Character() const { return _character.Get(); }
    const std::vector<engine::Ref<CharacterPartEntity>>& Parts() const { return _characterCollisions; }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    int _collisionCharacterMask = 0;  // layer bits of fighter bodies

private:
    void PartOnCollision(const engine::Collision& collision, CharacterPartEntity* part);
    void PartOnCollide(engine::Collider* collider, CharacterPartEntity* part);

    std::vector<engine::Ref<CharacterPartEntity>> _characterCollisions;
};

}  // namespace Quorvin
