// World set-up, settings, stepping, joints and queries. Bodies and colliders are in
// PhysicsWorldBodies.cpp and PhysicsWorldColliders.cpp.
#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/detail/BodyBuilder.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/JointBuilder.h"

namespace engine::physics::detail {

// The world keeps raw pointers to the four objects passed to it, so they are built first. The
// header declares the members in this same order, which makes C++ destroy them after the world.
PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    // The pair cache stores the address of filter_, so this object must stay where it was built;
    // the deleted copy operations ensure that.
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Static colliders are refreshed by hand when they move, so only awake objects need new bounds.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(btVector3(0, -9.81f, 0));
    world_->getSolverInfo().m_numIterations = 6;
    CollisionFilter::InstallChildCallbacks();
}

// The records own the Bullet objects and the world only points to them, so everything is taken out
// before any record dies. Joints go first because a constraint refers to its rigid bodies, which
// must still be there while it is removed.
PhysicsWorld::~PhysicsWorld() {
    joints_.ForEachMutable([&](JointRec& j) {
        if (j.inWorld) world_->removeConstraint(j.constraint.get());
        j.inWorld = false;
    });
    bodies_.ForEachMutable([&](BodyRec& b) {
        if (b.inWorld) world_->removeRigidBody(b.rb.get());
        b.inWorld = false;
    });
    colliders_.ForEachMutable([&](ColliderRec& c) {
        if (c.inWorld) world_->removeCollisionObject(c.object.get());
        c.inWorld = false;
    });
    // The filter, tracker and records are declared after world_ and would otherwise be destroyed
    // before it. Resetting it here ends the world while they still exist.
    world_.reset();
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    return *world_;
}

// ---- settings

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    world_->setGravity(ToBt(gravity));
}
glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(world_->getGravity());
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    // Zero or a negative count becomes 1, so contacts and joints are solved at least once per
    // step.
    world_->getSolverInfo().m_numIterations = std::max(iterations, 1);
}
int PhysicsWorld::SolverIterations() const {
    return world_->getSolverInfo().m_numIterations;
}

void PhysicsWorld::SetAngularLimitErp(float erp) {
    // std::clamp would let a NaN through, so values that are not finite are dropped here and the
    // old setting stays.
    if (!std::isfinite(erp)) return;
    angularLimitErp_ = std::clamp(erp, 0.0f, 1.0f);
    joints_.ForEachMutable([&](JointRec& j) { j.appliedStep = 0; });  // re-tuned before the next step
}

void PhysicsWorld::SetSleepThresholds(float linear, float angular) {
    sleepLinear_ = std::max(linear, 0.0f);
    sleepAngular_ = std::max(angular, 0.0f);
    // Every body record has an rb, even while it is out of the world waiting for a rebuild, so no
    // inWorld check is needed. Negative thresholds were raised to 0 above.
    bodies_.ForEachMutable([&](BodyRec& b) { b.rb->setSleepingThresholds(sleepLinear_, sleepAngular_); });
}

void PhysicsWorld::SetLayerCollision(int layer1, int layer2, bool collide) {
    // Only the flag is set here; the costly re-adding of all objects happens once in Flush,
    // however many layer pairs change before the next step or query.
    if (filter_.SetLayerCollision(layer1, layer2, collide)) refreshAll_ = true;
}

void PhysicsWorld::SetIgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
    ColliderRec* ca = Collider(a);
    ColliderRec* cb = Collider(b);
    // Stale ids and a collider paired with itself are ignored without an error.
    if (!ca || !cb || ca == cb) return;
    if (!filter_.SetIgnored(*ca, *cb, ignore)) return;
    // Existing pairs were made under the old rule; re-adding the objects makes them anew.
    for (ColliderRec* c : {ca, cb}) {
        // A solid collider has no object of its own in the world; it is part of its body's
        // compound, so the whole body is re-added. If that body is out of the world, RefreshBody
        // does nothing and the later rebuild adds it.
        if (c->IsSolidOfBody())
            RefreshBody(*c->body);
        else
            RefreshCollider(*c);
    }
}

bool PhysicsWorld::IsCollisionIgnored(ColliderId a, ColliderId b) const {
    ColliderRec* ca = Collider(a);
    ColliderRec* cb = Collider(b);
    return ca && cb && filter_.IsIgnored(*ca, *cb);
}

// ---- structural changes

void PhysicsWorld::MarkBodyDirty(BodyRec& b) {
    // The body leaves the world at once but comes back only in Flush. Until then code must expect
    // inWorld to be false.
    UnbuildBody(*world_, b);
    // Several changes before one Flush queue the body once. The id is stored rather than a
    // pointer, so a body destroyed in the meantime is simply not found later.
    if (!b.queued) {
        b.queued = true;
        dirtyBodies_.push_back(b.id);
    }
}

void PhysicsWorld::RebuildBody(BodyRec& b) {
    // BuildBody hands back the centre-of-mass frame from before the rebuild. If it did not change,
    // the joint frames still hold and the walk over all joints is skipped.
    btTransform oldPrincipal = BuildBody(*world_, b, filter_);
    if (oldPrincipal == b.principal) return;
    // Joint frames live in the centre-of-mass frame; keep them where they were on the body.
    btTransform shift = b.principal.inverse() * oldPrincipal;
    // A joint point on the body is principal * frame, so the new frame must be inverse(new) * old
    // * frame. With the centre moving from (0,0,0) to (0,1,0), unrotated, a frame at (0,2,0)
    // becomes (0,1,0), which is still (0,2,0) on the body.
    joints_.ForEachMutable([&](JointRec& j) {
        if (j.body != &b && j.connected != &b) return;
        btTransform frameA = j.constraint->getFrameOffsetA();
        btTransform frameB = j.constraint->getFrameOffsetB();
        // Frame B belongs to the joint's own body and frame A to the connected one. With no
        // connected body, frame A is left alone, as the world does not shift.
        if (j.body == &b) frameB = shift * frameB;
        if (j.connected == &b) frameA = shift * frameA;
        j.constraint->setFrames(frameA, frameB);
    });
}

void PhysicsWorld::RefreshBody(BodyRec& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.rb.get());
    world_->addRigidBody(b.rb.get());
    // Bullet's addRigidBody can overwrite a body's own gravity with the world's, so the per-body
    // flag has to be applied again after each re-add.
    ApplyGravityFlag(b, world_->getGravity());
}

void PhysicsWorld::RefreshCollider(ColliderRec& c) {
    if (!c.inWorld) return;
    world_->removeCollisionObject(c.object.get());
    // Group and mask let everything through, because the filter callback set in the constructor
    // decides which pairs form.
    world_->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    // Adding gives the proxy the bare shape bounds. This widens them by Bullet's contact
    // threshold, which a step does only for awake objects.
    world_->updateSingleAabb(c.object.get());
}

void PhysicsWorld::Flush() {
    if (!dirtyBodies_.empty()) {
        std::vector<BodyId> list;
        // The list is swapped out first, so a body marked dirty during the loop would land in the
        // fresh dirtyBodies_ and not disturb the iteration.
        list.swap(dirtyBodies_);
        for (BodyId id : list) {
            if (BodyRec* b = Body(id)) {
                // Cleared before the rebuild so that a later change can queue the body again.
                b->queued = false;
                RebuildBody(*b);
            }
        }
    }
    // Runs after the rebuilds, so bodies just put back are refreshed as well.
    if (refreshAll_) {
        refreshAll_ = false;
        bodies_.ForEachMutable([&](BodyRec& b) {
            // The mask is the union over the body's enabled solid colliders. Triggers are left out
            // because they are separate objects with their own pairs.
            b.collideMask = 0;
            for (const ColliderRec* c : b.colliders)
                if (!c->desc.isTrigger && c->desc.enabled)
                    b.collideMask |= filter_.CollideMask(c->desc.layer);
            RefreshBody(b);
        });
        colliders_.ForEachMutable([&](ColliderRec& c) { RefreshCollider(c); });
    }
}

// ---- stepping

void PhysicsWorld::SyncAttachedTriggers() {
    if (attachedTriggers_ == 0) return;
    colliders_.ForEachMutable([&](ColliderRec& c) {
        // Solid colliders move with their body's compound and free triggers stay put; only
        // triggers riding on a body need their pose copied.
        if (!c.body || !c.desc.isTrigger || !c.inWorld) return;
        btTransform t = ColliderTransform(c);
        c.object->setWorldTransform(t);
        c.object->setInterpolationWorldTransform(t);
    });
}

void PhysicsWorld::Step(float dt) {
    breaks_.clear();
    // Written as !(dt > 0) so that NaN is refused too. The events of the previous step are cleared
    // even then, so a stopped clock does not report them again.
    if (!(dt > 0) || !std::isfinite(dt)) {
        tracker_.ClearEvents();
        return;
    }
    // Must come first: it puts dirty bodies back into the world and shifts joint frames, and the
    // loops below read both.
    Flush();
    bodies_.ForEachMutable([&](BodyRec& b) {
        if (b.hasTarget) {
            // The pose is reached during this step; Bullet derives the body's velocity from it.
            b.rb->setWorldTransform(b.target);
            // A target holds for one step only; without a new one the kinematic body stays where
            // it is.
            b.hasTarget = false;
        }
        // Taken before the solver runs, because stepSimulation overwrites the velocities.
        b.linearBefore = b.rb->getLinearVelocity();
        b.angularBefore = b.rb->getAngularVelocity();
    });
    // Follows the loop above so that triggers on kinematic bodies use the pose just set from the
    // target.
    SyncAttachedTriggers();
    joints_.ForEachMutable([&](JointRec& j) {
        if (!j.inWorld) return;
        j.feedback = btJointFeedback();  // a sleeping joint is not solved and reads no load
        PrepareJointStep(j, dt, angularLimitErp_);
    });

    // Zero sub-steps selects Bullet's variable step: it simulates dt once and carries no remainder
    // into the next call.
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    aabbsStale_ = true;

    // Joint loads are read from the feedback this step has just written, which the next Step
    // clears.
    CheckJointBreaks();
    tracker_.Update(*dispatcher_, colliders_);
}

// ---- joints

const JointDesc* PhysicsWorld::GetJointDesc(JointId id) const {
    const JointRec* j = joints_.Get(id);
    return j ? &j->desc : nullptr;
}

void* PhysicsWorld::JointUser(JointId id) const {
    const JointRec* j = joints_.Get(id);
    return j ? j->desc.user : nullptr;
}

bool PhysicsWorld::IsJointBroken(JointId id) const {
    const JointRec* j = joints_.Get(id);
    return j && j->broken;
}

void PhysicsWorld::JointLoad(JointId id, float& force, float& torque) const {
    force = torque = 0;
    const JointRec* j = joints_.Get(id);
    // A broken joint is out of the world and reads 0 here; the load that broke it is kept in its
    // JointBreakEvent.
    if (j && j->inWorld) MeasureJointLoad(*j, force, torque);
}

void PhysicsWorld::AttachJoint(JointRec& j) {
    bool separate = j.connected && !j.desc.enableCollision;
    world_->addConstraint(j.constraint.get(), separate);
    j.inWorld = true;
    // A sleeping body would not react to the new constraint until something else woke it.
    j.body->rb->activate(true);
    if (j.connected) j.connected->rb->activate(true);
    // A contact between the two bodies made before the joint existed must go (the filter keeps
    // the pair from coming back). Only that pair: re-adding the body would re-pair it with
    // everything and reorder the solver's work.
    if (separate && j.body->inWorld && j.connected->inWorld) {
        btBroadphaseProxy* a = j.body->rb->getBroadphaseHandle();
        btBroadphaseProxy* b = j.connected->rb->getBroadphaseHandle();
        if (a && b) world_->getPairCache()->removeOverlappingPair(a, b, dispatcher_.get());
    }
}

void PhysicsWorld::DetachJoint(JointRec& j) {
    // Makes the call harmless for a broken joint, which is already out, so DestroyJoint and
    // SetJointDesc need not check.
    if (!j.inWorld) return;
    world_->removeConstraint(j.constraint.get());
    j.inWorld = false;
    j.body->rb->activate(true);
    if (j.connected) j.connected->rb->activate(true);
    // The bodies may touch now; let the broadphase pair them again.
    if (j.connected && !j.desc.enableCollision) RefreshBody(*j.body);
}

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    BodyRec* body = Body(desc.body);
    BodyRec* connected = desc.connectedBody.IsSet() ? Body(desc.connectedBody) : nullptr;
    // The three refusals are a missing body, a connected id that was given but is stale, and a
    // body joined to itself. An unset connected id is allowed and ties the body to the world.
    if (!body || (desc.connectedBody.IsSet() && !connected) || body == connected) {
        Log::Error("PhysicsWorld: a joint needs a live body and a different live connected body (or none)");
        return {};
    }
    Flush();  // joint frames are taken in the bodies' final centre-of-mass frames
    auto [id, j] = joints_.Emplace();
    j->id = id;
    j->desc = desc;
    j->body = body;
    j->connected = connected;
    j->constraint = BuildConstraint(*j);
    ApplyJointSettings(*j);
    AttachJoint(*j);
    return id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
    JointRec* j = joints_.Get(id);
    if (!j) return;
    // The world holds a raw pointer to the constraint, which Take removes along with its record,
    // so it must be detached first.
    DetachJoint(*j);
    joints_.Take(id);
}

void PhysicsWorld::SetJointDesc(JointId id, const JointDesc& desc) {
    JointRec* j = joints_.Get(id);
    if (!j) return;
    const JointDesc& old = j->desc;
    // These fields are fixed when the constraint is built or added. Any other difference, such as
    // a new limit, drive or break force, takes the cheaper path below.
    bool rebuild = desc.body != old.body || desc.connectedBody != old.connectedBody ||
                   desc.anchor != old.anchor || desc.connectedAnchor != old.connectedAnchor ||
                   desc.autoConfigureConnectedAnchor != old.autoConfigureConnectedAnchor ||
                   desc.axis != old.axis || desc.secondaryAxis != old.secondaryAxis ||
                   desc.enableCollision != old.enableCollision;
    if (!rebuild) {
        j->desc = desc;
        ApplyJointSettings(*j);
        // New targets or limits must reach bodies that fell asleep under the old ones.
        j->body->rb->activate(true);
        if (j->connected) j->connected->rb->activate(true);
        return;
    }
    BodyRec* body = Body(desc.body);
    BodyRec* connected = desc.connectedBody.IsSet() ? Body(desc.connectedBody) : nullptr;
    // Checked before anything is touched, so a refused change leaves the old joint working with
    // its old description.
    if (!body || (desc.connectedBody.IsSet() && !connected) || body == connected) {
        Log::Error("PhysicsWorld: joint change refused: it needs a live body and a different connected body");
        return;
    }
    // Needs the old bodies and the old enableCollision to undo the attachment, so it must run
    // before desc, body and connected are replaced.
    DetachJoint(*j);
    Flush();
    j->desc = desc;
    j->body = body;
    j->connected = connected;
    j->constraint = BuildConstraint(*j);
    ApplyJointSettings(*j);
    // A broken joint takes the new description but stays broken and out of the world.
    if (!j->broken) AttachJoint(*j);
}

void PhysicsWorld::CheckJointBreaks() {
    joints_.ForEachMutable([&](JointRec& j) {
        if (!j.inWorld || j.broken) return;
        // No load exceeds an infinite threshold, so such joints skip the measurement. One finite
        // limit is enough to need it.
        if (std::isinf(j.desc.breakForce) && std::isinf(j.desc.breakTorque)) return;
        float force, torque;
        MeasureJointLoad(j, force, torque);
        // Either limit suffices, and a load equal to the limit holds. With breakForce 100 and an
        // infinite breakTorque, 120 N breaks the joint whatever the torque.
        if (force > j.desc.breakForce || torque > j.desc.breakTorque) {
            j.broken = true;
            DetachJoint(j);
            breaks_.push_back(JointBreakEvent{j.id, j.desc.breakForce, force, torque});
        }
    });
}

// ---- queries

void PhysicsWorld::PrepareForQuery() {
    // Flush may add or move objects, so it comes before the bounds are updated.
    Flush();
    if (aabbsStale_) {
        // Bodies moved since Bullet last computed bounds (it does so at the start of a step).
        SyncAttachedTriggers();
        world_->updateAabbs();
        aabbsStale_ = false;
    }
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, TriggerQuery triggers, RaycastHitData& hit) {
    PrepareForQuery();
    return RaycastClosest(*world_, origin, direction, maxDistance, QueryFilter{layerMask, triggers}, hit);
}

void PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              int layerMask, TriggerQuery triggers, std::vector<RaycastHitData>& hits) {
    PrepareForQuery();
    // The qualifier is needed because inside the class the plain name finds the member function,
    // which hides the free one.
    detail::RaycastAll(*world_, origin, direction, maxDistance, QueryFilter{layerMask, triggers}, hits);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, int layerMask, TriggerQuery triggers, RaycastHitData& hit) {
    PrepareForQuery();
    return SphereCastClosest(*world_, origin, radius, direction, maxDistance,
                             QueryFilter{layerMask, triggers}, hit);
}

bool PhysicsWorld::CastNearestShapes(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                     float maxDistance, int layerMask, TriggerQuery triggers, int maxShapes,
                                     RaycastHitData& hit) {
    if (maxShapes <= 0) return false;
    const float length = glm::length(direction);
    // The negated comparisons also catch NaN. An infinite distance is refused because the
    // enclosing sphere below needs a finite centre and radius.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length) || !std::isfinite(maxDistance))
        return false;
    PrepareForQuery();
    QueryFilter filter{layerMask, triggers};
    std::vector<ColliderId> nearest;
    // More shapes than the limit can only be in reach when the world holds that many.
    const glm::vec3 along = direction / length * maxDistance;
    // One sphere around the middle of the path encloses the whole sweep. From the origin along z
    // with distance 10 and radius 0.5, the middle is z = 5 and the reach 5.5, covering -0.5 to
    // 10.5. It is wider than the path, so shapes beside it count towards the limit too.
    const glm::vec3 middle = origin + along * 0.5f;
    const float reach = maxDistance * 0.5f + radius;
    // Nor when fewer lie within the broadphase bounds the overlap test would look at.
    if (static_cast<std::size_t>(maxShapes) < colliders_.Capacity() &&
        detail::CountSphereCandidates(*world_, middle, reach, filter) > static_cast<std::size_t>(maxShapes)) {
        detail::OverlapSphere(*world_, middle, reach, filter, nearest);
        // The count before this looked at bounds only; if the real overlap is within the limit,
        // the cast runs unrestricted.
        if (nearest.size() > static_cast<std::size_t>(maxShapes)) {
            auto distance = [&](ColliderId id) {
                const ColliderRec* c = Collider(id);
                btVector3 lo, hi;
                c->shape->getAabb(ColliderTransform(*c), lo, hi);
                // Clamping the origin into the box gives the box's nearest point. For a box from
                // (1,-1,-1) to (3,1,1) and origin (0,0,0) that is (1,0,0), distance 1. An origin
                // inside the box gives 0. The distance is to the bounds, not the exact surface.
                const glm::vec3 closest = glm::clamp(origin, ToGlm(lo), ToGlm(hi));
                return glm::length(closest - origin);
            };
            std::vector<std::pair<float, ColliderId>> byDistance;
            for (ColliderId id : nearest)
                byDistance.emplace_back(distance(id), id);
            // Stable, so shapes at equal distance keep the order of the overlap test and the same
            // ones are chosen each time that order repeats.
            std::stable_sort(byDistance.begin(), byDistance.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            nearest.clear();
            // Stays in range because there are more than maxShapes entries here.
            for (int i = 0; i < maxShapes; ++i)
                nearest.push_back(byDistance[static_cast<std::size_t>(i)].second);
            // The filter keeps only a pointer, so nearest is declared outside this block to live
            // until the cast below has finished.
            filter.only = &nearest;
        }
    }
    return radius > 0.0f ? SphereCastClosest(*world_, origin, radius, direction, maxDistance, filter, hit)
                         : RaycastClosest(*world_, origin, direction, maxDistance, filter, hit);
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask, TriggerQuery triggers,
                                 std::vector<ColliderId>& result) {
    PrepareForQuery();
    detail::OverlapSphere(*world_, center, radius, QueryFilter{layerMask, triggers}, result);
}

}  // namespace engine::physics::detail
