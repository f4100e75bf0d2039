// Bodies of the physics world (colliders are in PhysicsWorldColliders.cpp).
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/detail/BodyBuilder.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::physics::detail {

namespace {

// The test is negated so that NaN fails it too, because a comparison with NaN is false. Inputs
// such as 0, -2, NaN and infinity all come back as 1e-6, which keeps the stored mass above zero
// for the division in SetMass.
float SafeMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Warningf("PhysicsWorld: mass {} is not a positive number; using 1e-6", mass);
        return 1e-6f;
    }
    return mass;
}

// Gives the inertia tensor in world axes as R * diag(localInertia) * R^T, where R is the rotation
// of the centre-of-mass frame. AddTorque multiplies by it to cancel the inverse tensor that Bullet
// applies to a torque.
btMatrix3x3 WorldInertia(const BodyRec& b) {
    const btMatrix3x3& r = b.rb->getWorldTransform().getBasis();
    return r.scaled(b.localInertia) * r.transpose();
}

}  // namespace

Pose PhysicsWorld::ToPoseOfFrame(const BodyRec& b) {
    return ToPose(b.FrameTransform());
}

// ---- bodies

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    auto [id, b] = bodies_.Emplace();
    // The table never moves a record, so the raw pointer handed to Bullet as user pointer below
    // stays good until DestroyBody.
    b->id = id;
    b->desc = desc;
    b->desc.mass = SafeMass(desc.mass);
    b->desc.maxAngularVelocity = std::max(desc.maxAngularVelocity, 0.0f);
    b->emptyShape = std::make_unique<btEmptyShape>();
    // The inertia is a placeholder, that of a solid cube with 1 m sides: mass / 6 per axis, so 6
    // kg gives (1, 1, 1). There is no motion state, so poses are written straight into the Bullet
    // body.
    btRigidBody::btRigidBodyConstructionInfo info(b->desc.mass, nullptr, b->emptyShape.get(),
                                                  btVector3(1, 1, 1) * (b->desc.mass / 6.0f));
    b->rb = std::make_unique<btRigidBody>(info);
    b->rb->setUserPointer(b);
    b->rb->setUserIndex(kObjectBody);
    b->rb->setSleepingThresholds(sleepLinear_, sleepAngular_);
    // The principal frame of a new record is still the identity, so the body pose can serve as the
    // centre-of-mass transform without an offset.
    btTransform t = ToBt(desc.pose);
    b->rb->setWorldTransform(t);
    b->rb->setInterpolationWorldTransform(t);
    MarkBodyDirty(*b);
    return id;
}

// Joints on either side of the body die with it, but its colliders survive as free-standing ones
// at the place where they were.
void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRec* b = Body(id);
    if (!b) return;
    // Ids are gathered first so that no joint is destroyed while the joint table is being walked.
    std::vector<JointId> joints;
    joints_.ForEach([&](const JointRec& j) {
        if (j.body == b || j.connected == b) joints.push_back(j.id);
    });
    for (JointId j : joints)
        DestroyJoint(j);

    // Collider poses are relative to this frame, so it is read while the Bullet body still exists.
    btTransform frame = b->FrameTransform();
    UnbuildBody(*world_, *b);
    std::vector<ColliderRec*> attached = b->colliders;
    for (ColliderRec* c : attached) {
        // Must run while c->body is still set, since Unplace uses it to keep attachedTriggers_
        // right. With body cleared, Place then gives an enabled collider its own collision object.
        Unplace(*c);
        c->body = nullptr;
        // Turns the body-relative pose into a world pose: with an unrotated body at x = 10, a
        // collider at local x = 2 ends at x = 12.
        c->desc.pose = ToPose(frame * ToBt(c->desc.pose));
        Place(*c);
    }
    b->colliders.clear();
    // The returned owner is dropped at once, which frees the record, so nothing may still point at
    // it here.
    bodies_.Take(id);
}

// The pointer leads into the live record and is null for a stale handle. SetBodyPose does not
// write desc.pose, so ask BodyPose for the current pose.
const BodyDesc* PhysicsWorld::GetBodyDesc(BodyId id) const {
    const BodyRec* b = Body(id);
    return b ? &b->desc : nullptr;
}

void* PhysicsWorld::BodyUser(BodyId id) const {
    const BodyRec* b = Body(id);
    return b ? b->desc.user : nullptr;
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
    const BodyRec* b = Body(id);
    return b ? ToPoseOfFrame(*b) : Pose{};
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodyRec* b = Body(id);
    if (!b) return;
    // Bullet holds the centre-of-mass frame, not the body frame. With the centre 0.5 above the
    // origin, an unrotated body placed at y = 2 is stored at y = 2.5.
    btTransform com = ToBt(pose) * b->principal;
    b->rb->setWorldTransform(com);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation and world
    // transforms. Keeping them equal makes this a teleport without velocity.
    b->rb->setInterpolationWorldTransform(com);
    // A teleport cancels a kinematic move that was still pending.
    b->hasTarget = false;
    if (!b->desc.isKinematic) b->rb->activate(true);
    // Only a body in the world has a broadphase entry whose bounds can be refreshed.
    if (b->inWorld) world_->updateSingleAabb(b->rb.get());
    aabbsStale_ = true;
}

// A dynamic body is teleported at once. A kinematic one only records a target in centre-of-mass
// terms, so BodyPose still returns the old pose after this call, and a second call replaces the
// first target.
void PhysicsWorld::MoveBody(BodyId id, const Pose& pose) {
    BodyRec* b = Body(id);
    if (!b) return;
    if (!b->desc.isKinematic) {
        SetBodyPose(id, pose);
        return;
    }
    b->target = ToBt(pose) * b->principal;
    b->hasTarget = true;
}

void PhysicsWorld::MoveBodyPosition(BodyId id, const glm::vec3& position) {
    BodyRec* b = Body(id);
    if (!b) return;
    // Starting from the pending target lets a MoveBodyRotation and a MoveBodyPosition made before
    // the same step combine. Starting from the current pose would lose the first of them.
    Pose p = b->hasTarget ? ToPose(b->target * b->principal.inverse()) : ToPoseOfFrame(*b);
    p.position = position;
    MoveBody(id, p);
}

void PhysicsWorld::MoveBodyRotation(BodyId id, const glm::quat& rotation) {
    BodyRec* b = Body(id);
    if (!b) return;
    Pose p = b->hasTarget ? ToPose(b->target * b->principal.inverse()) : ToPoseOfFrame(*b);
    p.rotation = rotation;
    MoveBody(id, p);
}

glm::vec3 PhysicsWorld::Velocity(BodyId id) const {
    const BodyRec* b = Body(id);
    return b ? ToGlm(b->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(BodyId id, const glm::vec3& v) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic) return;
    // The factor is applied per axis, so a locked axis gets no speed: (1, 2, 3) with factor (1, 0,
    // 1) becomes (1, 0, 3).
    b->rb->setLinearVelocity(ToBt(v) * b->rb->getLinearFactor());
    // Setting a velocity does not wake a Bullet body by itself, and a sleeping body is not moved.
    b->rb->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRec* b = Body(id);
    return b ? ToGlm(b->rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& w) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic) return;
    b->rb->setAngularVelocity(ToBt(w) * b->rb->getAngularFactor());
    b->rb->activate(true);
}

glm::vec3 PhysicsWorld::PointVelocity(BodyId id, const glm::vec3& worldPoint) const {
    const BodyRec* b = Body(id);
    if (!b) return glm::vec3(0.0f);
    // Bullet wants the offset from the centre of mass in world axes and returns v + w x r. A spin
    // of (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0).
    return ToGlm(b->rb->getVelocityInLocalPoint(ToBt(worldPoint) - b->rb->getCenterOfMassPosition()));
}

// Forces add up in Bullet and act over the next step, while impulses change the velocity at once.
// The two modes that ignore mass are scaled by it first, to cancel Bullet's division.
void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // With mass 2, an acceleration of 3 is applied as force 6, which Bullet turns back
            // into 3.
            b->rb->applyCentralForce(f * b->desc.mass);
            break;
        case ForceMode::Impulse:
            b->rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->rb->applyCentralImpulse(f * b->desc.mass);
            break;
    }
    b->rb->activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, const glm::vec3& torque, ForceMode mode) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->rb->applyTorque(t);
            break;
        // Inertia differs per axis, so the full world tensor takes the place that mass has in
        // AddForce.
        case ForceMode::Acceleration:
            b->rb->applyTorque(WorldInertia(*b) * t);
            break;
        case ForceMode::Impulse:
            b->rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->rb->applyTorqueImpulse(WorldInertia(*b) * t);
            break;
    }
    b->rb->activate(true);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, const glm::vec3& force, const glm::vec3& position,
                                      ForceMode mode) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic) return;
    btVector3 f = ToBt(force);
    // The lever arm runs from the centre of mass, so a force applied exactly there causes no
    // torque.
    btVector3 rel = ToBt(position) - b->rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->rb->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            // Scaling by mass makes only the linear part independent of it; the spin gained still
            // depends on the inertia.
            b->rb->applyForce(f * b->desc.mass, rel);
            break;
        case ForceMode::Impulse:
            b->rb->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            b->rb->applyImpulse(f * b->desc.mass, rel);
            break;
    }
    b->rb->activate(true);
}

// Scales the inertia by new mass over old: going from 4 to 8 turns moments (2, 2, 2) into (4, 4,
// 4). No shape rebuild is needed.
void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRec* b = Body(id);
    if (!b) return;
    mass = SafeMass(mass);
    // The mass spreads over the colliders by volume, so the inertia simply scales with it.
    b->localInertia *= mass / b->desc.mass;
    // Stored only after the ratio has been taken, since that needs the old mass.
    b->desc.mass = mass;
    if (!b->desc.isKinematic) {
        b->rb->setMassProps(mass, b->localInertia);
        // setMassProps changes only the local inverse inertia; the world tensor Bullet caches must
        // be refreshed separately.
        b->rb->updateInertiaTensor();
    }
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    if (BodyRec* b = Body(id)) {
        b->desc.drag = drag;
        ApplyDamping(*b);
    }
}

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    if (BodyRec* b = Body(id)) {
        b->desc.angularDrag = drag;
        ApplyDamping(*b);
    }
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    if (BodyRec* b = Body(id)) {
        b->desc.useGravity = use;
        ApplyGravityFlag(*b, world_->getGravity());
        // A body asleep in mid-air would otherwise not notice that gravity came back.
        b->rb->activate(true);
    }
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic == kinematic) return;
    b->desc.isKinematic = kinematic;
    b->hasTarget = false;
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    b->rb->clearForces();
    // The pose stays; a kinematic body starts from rest where it is.
    b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
    bool wasInWorld = b->inWorld;
    // Bullet chooses the collision group and its body lists from the body's type when the body is
    // added, so the type changes while it is out of the world.
    if (wasInWorld) world_->removeRigidBody(b->rb.get());
    ApplyBodyType(*b);
    if (wasInWorld) {
        world_->addRigidBody(b->rb.get());
        // Adding a body can overwrite its gravity with the world's, so the body's own setting is
        // applied afterwards.
        ApplyGravityFlag(*b, world_->getGravity());
    }
}

void PhysicsWorld::SetMaxAngularVelocity(BodyId id, float radiansPerSecond) {
    // Only stores the limit, with negatives raised to 0; the present spin is not cut here.
    if (BodyRec* b = Body(id)) b->desc.maxAngularVelocity = std::max(radiansPerSecond, 0.0f);
}

void PhysicsWorld::SetConstraints(BodyId id, unsigned freezeFlags) {
    BodyRec* b = Body(id);
    if (!b) return;
    b->constraints = freezeFlags;
    // Has to come before the two velocity lines, which use the new factors to remove motion along
    // axes that have just been locked.
    ApplyFreezeFlags(*b);
    b->rb->setLinearVelocity(b->rb->getLinearVelocity() * b->rb->getLinearFactor());
    b->rb->setAngularVelocity(b->rb->getAngularVelocity() * b->rb->getAngularFactor());
    b->rb->updateInertiaTensor();
}

unsigned PhysicsWorld::Constraints(BodyId id) const {
    const BodyRec* b = Body(id);
    return b ? b->constraints : 0u;
}

void PhysicsWorld::SetCenterOfMass(BodyId id, const glm::vec3& local) {
    BodyRec* b = Body(id);
    if (!b) return;
    b->customCenterOfMass = true;
    b->centerOfMass = local;
    // The new centre takes effect at the rebuild, which the getters below force through Flush.
    MarkBodyDirty(*b);
}

void PhysicsWorld::ResetCenterOfMass(BodyId id) {
    BodyRec* b = Body(id);
    if (!b || !b->customCenterOfMass) return;
    b->customCenterOfMass = false;
    MarkBodyDirty(*b);
}

glm::vec3 PhysicsWorld::CenterOfMass(BodyId id) {
    // The principal frame is brought up to date by the rebuild, so pending changes are worked off
    // before reading it. That is why this getter is not const.
    Flush();
    const BodyRec* b = Body(id);
    return b ? ToGlm(b->principal.getOrigin()) : glm::vec3(0.0f);
}

glm::vec3 PhysicsWorld::WorldCenterOfMass(BodyId id) {
    Flush();
    const BodyRec* b = Body(id);
    return b ? ToGlm(b->rb->getCenterOfMassPosition()) : glm::vec3(0.0f);
}

// The moments are about the principal axes at the centre of mass, which need not line up with the
// body's axes.
glm::vec3 PhysicsWorld::InertiaTensor(BodyId id) {
    Flush();
    const BodyRec* b = Body(id);
    return b ? ToGlm(b->localInertia) : glm::vec3(0.0f);
}

void PhysicsWorld::WakeUp(BodyId id) {
    if (BodyRec* b = Body(id); b && !b->desc.isKinematic) b->rb->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
    BodyRec* b = Body(id);
    if (!b || b->desc.isKinematic) return;
    // Clearing the velocities stops the body from resuming its old motion when it is woken.
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    b->rb->setActivationState(ISLAND_SLEEPING);
}

// Kinematic bodies and stale handles report false.
bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRec* b = Body(id);
    return b && !b->desc.isKinematic && !b->rb->isActive();
}

}  // namespace engine::physics::detail
