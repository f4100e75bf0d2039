#pragma once
// The world's records behind each handle. Every Bullet collision object the world creates points
// back at its record through its user pointer (user index says which kind), and every collider's
// shape points at its collider record, so Bullet callbacks can find layers and owners.
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/detail/PhysicsTypes.h"

namespace engine::physics::detail {

struct BodyRec;
class CollisionFilter;

// User index values on btCollisionObject.
enum ObjectKind : int { kObjectBody = 1, kObjectCollider = 2 };

struct ColliderRec {
    ColliderId id;
    ColliderDesc desc;
    std::unique_ptr<btCollisionShape> shape;  // unique per collider; user pointer = this
    BodyRec* body = nullptr;                  // attached body, if any
    // Own collision object: static colliders and all triggers. Solid colliders of a body have none.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;                     // own object added to the Bullet world
    int ignoreCount = 0;                      // entries in the ignore-pair set naming this collider
    const CollisionFilter* filter = nullptr;  // for Bullet's per-shape callbacks

    bool IsSolidOfBody() const { return body && !desc.isTrigger; }
};

struct BodyRec {
    BodyId id;
    BodyDesc desc;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;           // when the body's shape is a compound
    std::unique_ptr<btCollisionShape> emptyShape;        // when it has no solid collider
    std::vector<ColliderRec*> colliders;                 // attached, solid and trigger, in attach order
    std::vector<ColliderRec*> childMap;                  // compound child index -> collider
    ColliderRec* single = nullptr;                       // the one solid collider when no compound is used
    btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the body frame
    bool principalIsIdentity = true;                     // the usual case: no work to undo it
    bool customCenterOfMass = false;
    glm::vec3 centerOfMass{0.0f};  // body frame
    unsigned constraints = kFreezeNone;
    bool shapeDirty = true;
    bool inWorld = false;
    bool hasTarget = false;                           // a kinematic move is pending for the next step
    btTransform target = btTransform::getIdentity();  // centre-of-mass frame, world
    btVector3 linearBefore{0, 0, 0};                  // velocities at the start of the last step
    btVector3 angularBefore{0, 0, 0};
    btVector3 localInertia{1, 1, 1};  // principal moments for the current mass
    std::uint32_t layerBits = 0;      // layers of the solid colliders
    std::uint32_t collideMask = 0;    // layers any of them collides with
    bool queued = false;              // waiting in the world's rebuild list

    // The body frame in the world (the centre-of-mass frame moved back by the principal offset).
    btTransform FrameTransform() const {
        return principalIsIdentity ? rb->getWorldTransform() : rb->getWorldTransform() * principal.inverse();
    }
};

struct JointRec;

// A joint's constraint. It tunes its soft limits and drives when the solver takes it up for a
// step, right after Bullet has worked out the joint frames and angles at the poses it solves
// from: the frames are not computed twice, and a joint in a sleeping island costs nothing.
class JointConstraint final : public btGeneric6DofSpring2Constraint {
public:
    JointConstraint(JointRec& rec, btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                    const btTransform& frameInB)
        : btGeneric6DofSpring2Constraint(a, b, frameInA, frameInB, RO_XYZ), rec_(rec) {}

    void getInfo1(btConstraintInfo1* info) override;

    // The step about to be taken and the error reduction of hard angular limits.
    float step = 0.0f;
    float angularLimitErp = 0.0f;

private:
    JointRec& rec_;
};

struct JointRec {
    JointId id;
    JointDesc desc;
    BodyRec* body = nullptr;
    BodyRec* connected = nullptr;  // null: the world
    std::unique_ptr<JointConstraint> constraint;
    btJointFeedback feedback;
    bool broken = false;
    bool inWorld = false;      // constraint added to the Bullet world
    float appliedStep = 0.0f;  // step the soft limits were last tuned for
    // Read from the description by the joint's settings, for the per-step tuning.
    unsigned softLimitDofs = 0;  // bit per degree of freedom with a limit spring
    unsigned driveDofs = 0;      // bit per degree of freedom with an active drive
    btVector3 targetAngles{0, 0, 0};
    // Stop values last given to Bullet per degree of freedom (NaN: none yet).
    btScalar stopErp[6];
    btScalar stopCfm[6];

    JointRec() { ForgetStops(); }
    void ForgetStops() {
        for (int i = 0; i < 6; ++i)
            stopErp[i] = stopCfm[i] = std::numeric_limits<btScalar>::quiet_NaN();
    }
};

// The collider a contact or hit on `object` belongs to; `childIndex` is the compound child index
// Bullet reports for bodies built of several colliders.
inline ColliderRec* ResolveCollider(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kObjectCollider) return static_cast<ColliderRec*>(object->getUserPointer());
    if (object->getUserIndex() != kObjectBody) return nullptr;
    auto* body = static_cast<BodyRec*>(object->getUserPointer());
    if (body->single) return body->single;
    if (childIndex >= 0 && childIndex < static_cast<int>(body->childMap.size()))
        return body->childMap[childIndex];
    return nullptr;
}

// The body a collider moves with: its own body record for attached colliders.
inline const BodyRec* BodyOf(const ColliderRec& c) {
    return c.body;
}

}  // namespace engine::physics::detail
