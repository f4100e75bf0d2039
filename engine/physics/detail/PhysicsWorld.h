#pragma once
// The physics world: a Bullet discrete dynamics world behind handles, independent of game objects.
//  - Deterministic stepping: each Step(dt) is exactly one Bullet step of dt (no sub-stepping, no
//    interpolation); the same calls in the same order give the same poses bit for bit.
//  - Bodies have a frame (the pose their owner sees) and a centre-of-mass frame inside Bullet.
//  - Colliders are solid parts of a body, static colliders, or triggers (own objects, following
//    their body when attached).
//  - Changes that touch Bullet's structure (colliders, mass, kinematic switch, filters) are
//    collected and applied once, before the next step or query.
//  - After each step the world holds that step's contact, trigger and joint-break events
//    (collision events only for pairs where a collider asks for them).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CollisionFilter.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsTypes.h"
#include "engine/physics/detail/Records.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/detail/SlotTable.h"
#include "engine/physics/detail/WorldQueries.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine::physics::detail {

class DynamicsWorld;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- settings
    void SetGravity(const glm::vec3& gravity);
    glm::vec3 Gravity() const;
    // Passes of Bullet's sequential-impulse solver per step, at least 1, for contacts and joints
    // alike: joints keep no count of their own (Bullet would run its loop for the largest count
    // any joint asks for).
    void SetSolverIterations(int iterations);
    int SolverIterations() const;
    // Share of a hard angular joint limit's overshoot corrected per step (0..1, default 0.2, the
    // error reduction Bullet gives a limit); for every joint from the next step on.
    void SetAngularLimitErp(float erp);
    float AngularLimitErp() const { return angularLimitErp_; }
    void SetContactOffset(float metres) { tracker_.SetContactOffset(metres); }
    // A body falls asleep once it has moved slower than both (m/s and rad/s) for two seconds;
    // applies to every body, also those made before.
    void SetSleepThresholds(float linear, float angular);
    float LinearSleepThreshold() const { return sleepLinear_; }
    float AngularSleepThreshold() const { return sleepAngular_; }
    // Collision margin of boxes made or reshaped from now on (metres; negative: small boxes keep
    // a small one, see BuildShape).
    void SetBoxMargin(float metres) { boxMargin_ = metres; }
    float BoxMargin() const { return boxMargin_; }

    void SetLayerCollision(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const { return filter_.LayersCollide(layer1, layer2); }
    void SetIgnoreCollision(ColliderId a, ColliderId b, bool ignore);
    bool IsCollisionIgnored(ColliderId a, ColliderId b) const;

    // ---- bodies
    BodyId CreateBody(const BodyDesc& desc);
    // Its joints go with it; its colliders stay as static colliders where they are.
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const { return bodies_.Get(id) != nullptr; }
    const BodyDesc* GetBodyDesc(BodyId id) const;
    void* BodyUser(BodyId id) const;

    Pose BodyPose(BodyId id) const;
    void SetBodyPose(BodyId id, const Pose& pose);  // teleport
    // Kinematic bodies travel to the pose during the next step (pushing what they meet); dynamic
    // bodies are teleported.
    void MoveBody(BodyId id, const Pose& pose);
    void MoveBodyPosition(BodyId id, const glm::vec3& position);
    void MoveBodyRotation(BodyId id, const glm::quat& rotation);

    glm::vec3 Velocity(BodyId id) const;
    void SetVelocity(BodyId id, const glm::vec3& v);
    glm::vec3 AngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, const glm::vec3& w);
    glm::vec3 PointVelocity(BodyId id, const glm::vec3& worldPoint) const;
    void AddForce(BodyId id, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId id, const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId id, const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);

    void SetMass(BodyId id, float mass);
    void SetDrag(BodyId id, float drag);
    void SetAngularDrag(BodyId id, float drag);
    void SetUseGravity(BodyId id, bool use);
    // Keeps the pose; the velocities become zero.
    void SetKinematic(BodyId id, bool kinematic);
    void SetMaxAngularVelocity(BodyId id, float radiansPerSecond);
    void SetConstraints(BodyId id, unsigned freezeFlags);
    unsigned Constraints(BodyId id) const;
    // Centre of mass in the body frame: set by hand, or computed from the colliders after Reset.
    void SetCenterOfMass(BodyId id, const glm::vec3& local);
    void ResetCenterOfMass(BodyId id);
    glm::vec3 CenterOfMass(BodyId id);
    glm::vec3 WorldCenterOfMass(BodyId id);
    glm::vec3 InertiaTensor(BodyId id);  // principal moments, kg·m²

    void WakeUp(BodyId id);
    void Sleep(BodyId id);
    bool IsSleeping(BodyId id) const;

    // ---- colliders
    // With a body, desc.pose is relative to the body frame; without, it is the world pose.
    ColliderId CreateCollider(const ColliderDesc& desc, BodyId body = {});
    void DestroyCollider(ColliderId id);
    bool IsValid(ColliderId id) const { return colliders_.Get(id) != nullptr; }
    const ColliderDesc* GetColliderDesc(ColliderId id) const;
    void* ColliderUser(ColliderId id) const;
    BodyId ColliderBody(ColliderId id) const;

    void SetColliderShape(ColliderId id, const ShapeDesc& shape);
    void SetColliderPose(ColliderId id, const Pose& pose);  // local to the body, or world
    void SetColliderLayer(ColliderId id, int layer);
    void SetColliderTrigger(ColliderId id, bool trigger);
    void SetColliderEnabled(ColliderId id, bool enabled);
    void SetColliderMaterial(ColliderId id, float friction, float bounciness);
    void SetColliderReportsContacts(ColliderId id, bool report);
    // Moves the collider onto a body (pose relative to it) or, with an empty body, off it (pose
    // in the world).
    void AttachCollider(ColliderId id, BodyId body, const Pose& pose);

    Pose ColliderWorldPose(ColliderId id) const;
    Aabb ColliderBounds(ColliderId id) const;
    glm::vec3 ClosestPoint(ColliderId id, const glm::vec3& point) const;

    // ---- joints
    JointId CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointId id);
    bool IsValid(JointId id) const { return joints_.Get(id) != nullptr; }
    const JointDesc* GetJointDesc(JointId id) const;
    void* JointUser(JointId id) const;
    // Limits, drives, targets and thresholds change in place; other bodies, anchors or axes
    // rebuild the joint at the bodies' current poses.
    void SetJointDesc(JointId id, const JointDesc& desc);
    bool IsJointBroken(JointId id) const;
    // Force (N) and torque (N·m) on the joint's body in the last step.
    void JointLoad(JointId id, float& force, float& torque) const;

    // ---- stepping
    // One step of dt seconds; dt <= 0 does nothing (a stopped clock).
    void Step(float dt);
    std::uint64_t StepCount() const { return stepCount_; }
    const std::vector<ContactEvent>& ContactEvents() const { return tracker_.Contacts(); }
    const std::vector<ContactPointData>& ContactPoints() const { return tracker_.Points(); }
    const std::vector<TriggerEvent>& TriggerEvents() const { return tracker_.Triggers(); }
    const std::vector<JointBreakEvent>& JointBreakEvents() const { return breaks_; }

    // Calls fn(BodyId, const Pose& framePose, void* user) for every awake dynamic body.
    template <typename Fn>
    void ForEachAwakeBody(Fn&& fn) const {
        bodies_.ForEach([&](const BodyRec& b) {
            if (!b.desc.isKinematic && b.rb->isActive()) fn(b.id, ToPoseOfFrame(b), b.desc.user);
        });
    }

    // ---- queries (see WorldQueries.h)
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 TriggerQuery triggers, RaycastHitData& hit);
    void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                    TriggerQuery triggers, std::vector<RaycastHitData>& hits);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    int layerMask, TriggerQuery triggers, RaycastHitData& hit);
    void OverlapSphere(const glm::vec3& center, float radius, int layerMask, TriggerQuery triggers,
                       std::vector<ColliderId>& result);
    // A sphere cast (a ray cast for radius 0) that considers at most `maxShapes` colliders: of
    // those the move could touch, the ones nearest the origin. 0 or less considers none.
    bool CastNearestShapes(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           float maxDistance, int layerMask, TriggerQuery triggers, int maxShapes,
                           RaycastHitData& hit);

    // Applies pending structural changes now (the step and queries do it themselves).
    void Flush();

    btDiscreteDynamicsWorld& Bullet();

private:
    static Pose ToPoseOfFrame(const BodyRec& b);

    BodyRec* Body(BodyId id) const { return bodies_.Get(id); }
    ColliderRec* Collider(ColliderId id) const { return colliders_.Get(id); }
    void MarkBodyDirty(BodyRec& b);
    void RebuildBody(BodyRec& b);
    void Place(ColliderRec& c);
    void Unplace(ColliderRec& c);
    void RefreshCollider(ColliderRec& c);
    void RefreshBody(BodyRec& b);
    btTransform ColliderTransform(const ColliderRec& c) const;
    void SyncAttachedTriggers();
    void PrepareForQuery();
    void DetachJoint(JointRec& j);
    void AttachJoint(JointRec& j);
    void CheckJointBreaks();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;

    CollisionFilter filter_;
    ContactTracker tracker_;
    SlotTable<BodyRec, BodyId> bodies_;
    SlotTable<ColliderRec, ColliderId> colliders_;
    SlotTable<JointRec, JointId> joints_;
    std::vector<BodyId> dirtyBodies_;
    std::vector<JointBreakEvent> breaks_;
    float angularLimitErp_ = 0.2f;
    float boxMargin_ = -1.0f;
    int attachedTriggers_ = 0;  // triggers riding on bodies
    bool refreshAll_ = false;
    bool aabbsStale_ = false;  // something moved since Bullet last computed bounds
    float sleepLinear_ = 0.1f;
    float sleepAngular_ = 0.1f;
    std::uint64_t stepCount_ = 0;
};

}  // namespace engine::physics::detail
