// Colliders of the physics world.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::physics::detail {

// desc.pose is relative to the body frame while attached and a world pose otherwise, so code that
// changes c.body must convert or replace the pose too.
btTransform PhysicsWorld::ColliderTransform(const ColliderRec& c) const {
    return c.body ? c.body->FrameTransform() * ToBt(c.desc.pose) : ToBt(c.desc.pose);
}

// Puts a collider into effect according to its current description. A solid collider of a body
// gets no object of its own and only asks for a rebuild of the body. This comes before the enabled
// test because disabling one must change the body's shape as well.
void PhysicsWorld::Place(ColliderRec& c) {
    if (c.IsSolidOfBody()) {
        MarkBodyDirty(*c.body);
        return;
    }
    if (!c.desc.enabled) return;
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape.get());
    obj->setUserPointer(&c);
    obj->setUserIndex(kObjectCollider);
    obj->setFriction(c.desc.friction);
    obj->setRestitution(c.desc.bounciness);
    if (c.desc.isTrigger) {
        // Moved by hand or with its body, and always awake so it notices sleeping bodies.
        obj->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        obj->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Bullet skips pairs in which neither object is active, so a sleeping body resting on a
        // static collider costs no contact work.
        obj->forceActivationState(ISLAND_SLEEPING);
    }
    btTransform t = ColliderTransform(c);
    obj->setWorldTransform(t);
    obj->setInterpolationWorldTransform(t);
    world_->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bullet's first bounds leave out the contact margin its later updates add, and static
    // objects get no later update here: without it a static collider would pair with bodies
    // later than Bullet pairs any other object.
    world_->updateSingleAabb(obj.get());
    // Moving the owner does not move the object, so the raw pointer Bullet already holds stays
    // valid.
    c.object = std::move(obj);
    c.inWorld = true;
    // Solid colliders of a body returned at the top, so an attached collider that gets here is a
    // trigger. Unplace takes the count back.
    if (c.body) ++attachedTriggers_;
}

// Undoes Place and relies on the same body and trigger flag that Place saw. Callers therefore go
// Unplace, change the record, Place; changing the record first would upset the trigger count or
// leave the old body without a rebuild request.
void PhysicsWorld::Unplace(ColliderRec& c) {
    if (c.object) {
        // The world keeps a raw pointer, so the object leaves it before being freed.
        if (c.inWorld) world_->removeCollisionObject(c.object.get());
        if (c.body) --attachedTriggers_;
        c.object.reset();
        c.inWorld = false;
    }
    if (c.IsSolidOfBody()) MarkBodyDirty(*c.body);
}

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc, BodyId bodyId) {
    BodyRec* body = nullptr;
    // An unset id asks for a static collider. An id that is set but stale is logged and ends up
    // static too.
    if (bodyId.IsSet()) {
        body = Body(bodyId);
        if (!body) Log::Error("PhysicsWorld: collider created on a destroyed body; it is made static");
    }
    auto [id, c] = colliders_.Emplace();
    c->id = id;
    c->desc = desc;
    // Layers are used as bits of a 32-bit mask, so 40 becomes 31 and -1 becomes 0.
    c->desc.layer = std::clamp(desc.layer, 0, 31);
    c->filter = &filter_;
    c->shape = BuildShape(desc.shape, boxMargin_);
    c->shape->setUserPointer(c);
    if (body) {
        // The link is made before Place, which reads c->body to decide between an own object and a
        // body rebuild.
        c->body = body;
        body->colliders.push_back(c);
    }
    Place(*c);
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRec* c = Collider(id);
    if (!c) return;
    // Comes before the unlinking below because Unplace still needs c->body.
    Unplace(*c);
    if (c->body) {
        auto& list = c->body->colliders;
        // The body's list holds raw pointers, so the entry must go before the record is freed.
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    filter_.Forget(*c);
    colliders_.Take(id);
}

const ColliderDesc* PhysicsWorld::GetColliderDesc(ColliderId id) const {
    const ColliderRec* c = Collider(id);
    return c ? &c->desc : nullptr;
}

void* PhysicsWorld::ColliderUser(ColliderId id) const {
    const ColliderRec* c = Collider(id);
    return c ? c->desc.user : nullptr;
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const ColliderRec* c = Collider(id);
    return c && c->body ? c->body->id : BodyId{};
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ShapeDesc& shape) {
    ColliderRec* c = Collider(id);
    if (!c) return;
    // A collision object points at the old shape, so it is taken down before the assignment below
    // frees that shape.
    Unplace(*c);
    c->desc.shape = shape;
    c->shape = BuildShape(shape, boxMargin_);
    c->shape->setUserPointer(c);
    Place(*c);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    ColliderRec* c = Collider(id);
    if (!c) return;
    // A solid collider's pose is built into the body's shape, so changing it means a rebuild;
    // other colliders are just moved in place.
    if (c->IsSolidOfBody()) {
        c->desc.pose = pose;
        MarkBodyDirty(*c->body);
        return;
    }
    c->desc.pose = pose;
    // A disabled collider only remembers the pose, which Place uses when it is enabled again.
    if (c->inWorld) {
        btTransform t = ColliderTransform(*c);
        c->object->setWorldTransform(t);
        c->object->setInterpolationWorldTransform(t);
        world_->updateSingleAabb(c->object.get());
    }
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    ColliderRec* c = Collider(id);
    // Clamped before the comparison, so asking for 99 on a collider already on layer 31 counts as
    // no change.
    layer = std::clamp(layer, 0, 31);
    if (!c || c->desc.layer == layer) return;
    c->desc.layer = layer;
    if (c->IsSolidOfBody())
        MarkBodyDirty(*c->body);
    else
        RefreshCollider(*c);
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool trigger) {
    ColliderRec* c = Collider(id);
    if (!c || c->desc.isTrigger == trigger) return;
    // Runs with the old flag, and Place below with the new one. When a solid collider of a body
    // becomes a trigger, the first call asks for the body's rebuild and the second creates the
    // trigger's own object.
    Unplace(*c);
    c->desc.isTrigger = trigger;
    Place(*c);
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderRec* c = Collider(id);
    if (!c || c->desc.enabled == enabled) return;
    // For a static collider or trigger, Unplace removes the object and Place then stops early if
    // it is now disabled. For a solid collider of a body, both calls just mark the body.
    Unplace(*c);
    c->desc.enabled = enabled;
    Place(*c);
}

void PhysicsWorld::SetColliderMaterial(ColliderId id, float friction, float bounciness) {
    ColliderRec* c = Collider(id);
    if (!c) return;
    c->desc.friction = friction;
    c->desc.bounciness = bounciness;
    // Without an own object, the values reach Bullet through the body's rebuild, or through the
    // next Place if the collider is disabled.
    if (c->object) {
        c->object->setFriction(friction);
        c->object->setRestitution(bounciness);
    } else if (c->IsSolidOfBody()) {
        MarkBodyDirty(*c->body);
    }
}

void PhysicsWorld::SetColliderReportsContacts(ColliderId id, bool report) {
    if (ColliderRec* c = Collider(id)) c->desc.reportContacts = report;
}

void PhysicsWorld::AttachCollider(ColliderId id, BodyId bodyId, const Pose& pose) {
    ColliderRec* c = Collider(id);
    if (!c) return;
    // An unset id detaches the collider, and `pose` is then taken as a world pose. A stale id is
    // refused and leaves the collider as it was.
    BodyRec* body = bodyId.IsSet() ? Body(bodyId) : nullptr;
    if (bodyId.IsSet() && !body) {
        Log::Error("PhysicsWorld: cannot attach a collider to a destroyed body");
        return;
    }
    // Settles matters with the old body before c->body changes; the Place at the end does the same
    // for the new one.
    Unplace(*c);
    if (c->body) {
        auto& list = c->body->colliders;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    c->body = body;
    c->desc.pose = pose;
    if (body) body->colliders.push_back(c);
    Place(*c);
}

Pose PhysicsWorld::ColliderWorldPose(ColliderId id) const {
    const ColliderRec* c = Collider(id);
    return c ? ToPose(ColliderTransform(*c)) : Pose{};
}

// Worked out from the description and not from Bullet's bounds, so it also answers for disabled
// colliders and for solid ones that have no object, and includes no contact margin.
Aabb PhysicsWorld::ColliderBounds(ColliderId id) const {
    const ColliderRec* c = Collider(id);
    if (!c) return Aabb{};
    return ShapeBounds(c->desc.shape, ToPose(ColliderTransform(*c)));
}

glm::vec3 PhysicsWorld::ClosestPoint(ColliderId id, const glm::vec3& point) const {
    const ColliderRec* c = Collider(id);
    // A stale handle returns the query point, the same answer as for a point inside the shape.
    if (!c) return point;
    return ClosestPointOnShape(c->desc.shape, ToPose(ColliderTransform(*c)), point);
}

}  // namespace engine::physics::detail
