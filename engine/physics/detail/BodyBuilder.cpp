/*
 * Turns a body record's colliders and settings into the shape, mass, pose and flags of its Bullet
 * rigid body. A rebuild first unbuilds, gathers the enabled non-trigger colliders, then picks the
 * empty shape, a collider's own shape or a compound, and works out the principal frame that Bullet
 * treats as the centre of mass. Type, damping and freeze flags are applied before the body joins
 * the world, gravity after.
 */
#include "engine/physics/detail/BodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine::physics::detail {

namespace {

constexpr float kMinMass = 1e-6f;

float Mass(const BodyRec& b) {
    return std::max(b.desc.mass, kMinMass);
}

}  // namespace

void UnbuildBody(btDiscreteDynamicsWorld& world, BodyRec& b) {
    if (b.inWorld) {
        world.removeRigidBody(b.rb.get());
        b.inWorld = false;
    }
    // The rigid body must let go of the compound before the next line destroys it, or it would
    // keep a dangling pointer.
    b.rb->setCollisionShape(b.emptyShape.get());
    b.compound.reset();
    b.childMap.clear();
    b.single = nullptr;
    b.shapeDirty = true;
}

btTransform BuildBody(btDiscreteDynamicsWorld& world, BodyRec& b, const CollisionFilter& filter) {
    btTransform oldPrincipal = b.principal;
    // Read before the principal frame is replaced, so the body's frame stays put while its centre
    // of mass moves within it.
    btTransform frame = b.FrameTransform();
    UnbuildBody(world, b);

    std::vector<ColliderRec*> solids;
    b.layerBits = 0;
    b.collideMask = 0;
    for (ColliderRec* c : b.colliders) {
        if (c->desc.isTrigger || !c->desc.enabled) continue;
        solids.push_back(c);
        b.layerBits |= 1u << (c->desc.layer & 31);
        b.collideMask |= filter.CollideMask(c->desc.layer);
    }

    float mass = Mass(b);
    btTransform principal = btTransform::getIdentity();
    btVector3 inertia(1, 1, 1);
    btCollisionShape* shape = b.emptyShape.get();
    if (solids.empty()) {
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);  // a unit cube's
    } else if (solids.size() == 1 && !b.customCenterOfMass) {
        b.single = solids[0];
        shape = b.single->shape.get();
        principal = ToBt(b.single->desc.pose);
        shape->calculateLocalInertia(mass, inertia);
    } else {
        btCompoundShape layout(false, static_cast<int>(solids.size()));
        btAlignedObjectArray<btScalar> masses;
        float volume = 0;
        for (ColliderRec* c : solids)
            volume += ShapeVolume(c->desc.shape);
        for (ColliderRec* c : solids) {
            layout.addChildShape(ToBt(c->desc.pose), c->shape.get());
            // The mass is shared by volume: mass 6 over volumes 1 and 2 gives 2 and 4.
            masses.push_back(mass * ShapeVolume(c->desc.shape) / std::max(volume, 1e-12f));
        }
        layout.calculatePrincipalAxisTransform(&masses[0], principal, inertia);
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        shape = b.compound.get();
    }
    if (b.customCenterOfMass) principal.setOrigin(ToBt(b.centerOfMass));
    if (b.compound) {
        // A Bullet body's origin is its centre of mass, so children are placed relative to it:
        // with an unrotated principal frame at (1,0,0), a collider at (3,0,0) becomes a child at
        // (2,0,0). childMap keeps the child order, so a child index finds its collider.
        btTransform toPrincipal = principal.inverse();
        for (ColliderRec* c : solids) {
            b.compound->addChildShape(toPrincipal * ToBt(c->desc.pose), c->shape.get());
            b.childMap.push_back(c);
        }
    }
    // Degenerate inertia (a flat box, say) would make the body spin freely on that axis.
    for (int i = 0; i < 3; ++i)
        inertia[i] = std::max(inertia[i], btScalar(1e-9));

    b.principal = principal;
    b.principalIsIdentity = principal == btTransform::getIdentity();
    b.localInertia = inertia;
    b.rb->setCollisionShape(shape);
    btTransform com = frame * principal;
    b.rb->setWorldTransform(com);
    // Bullet derives a kinematic body's velocity from these two transforms, so a stale one would
    // turn the shifted centre of mass into motion.
    b.rb->setInterpolationWorldTransform(com);
    ApplyBodyType(b);
    const ColliderRec* first = solids.empty() ? nullptr : solids.front();
    b.rb->setFriction(first ? first->desc.friction : 0.6f);
    b.rb->setRestitution(first ? first->desc.bounciness : 0.0f);

    world.addRigidBody(b.rb.get());
    // addRigidBody gives a dynamic body the world's gravity unless its flag already forbids it, so
    // the setting is applied afterwards.
    ApplyGravityFlag(b, world.getGravity());
    b.inWorld = true;
    b.shapeDirty = false;
    return oldPrincipal;
}

void ApplyBodyType(BodyRec& b) {
    btRigidBody& rb = *b.rb;
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.desc.isKinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static; writing back the flags saved without that bit has
        // to come after it.
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setMassProps(Mass(b), b.localInertia);
        rb.setCollisionFlags(flags);
        // setActivationState cannot leave DISABLE_DEACTIVATION, so a body that was kinematic needs
        // the forced call before activate can work.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    ApplyDamping(b);
    ApplyFreezeFlags(b);
    rb.updateInertiaTensor();
}

void ApplyDamping(BodyRec& b) {
    // Bullet scales velocities by (1 - d)^dt each step; d = 1 - e^-drag gives e^(-drag·dt), an
    // exponential decay whatever the step.
    auto decay = [](float drag) { return 1.0f - std::exp(-std::max(drag, 0.0f)); };
    // Drag 1 gives d of about 0.632, leaving about 0.368 of the speed after one second; negative
    // drag counts as 0.
    b.rb->setDamping(decay(b.desc.drag), decay(b.desc.angularDrag));
}

void ApplyFreezeFlags(BodyRec& b) {
    unsigned f = b.constraints;
    auto on = [f](unsigned bit) { return (f & bit) ? btScalar(0) : btScalar(1); };
    b.rb->setLinearFactor(btVector3(on(kFreezePositionX), on(kFreezePositionY), on(kFreezePositionZ)));
    b.rb->setAngularFactor(btVector3(on(kFreezeRotationX), on(kFreezeRotationY), on(kFreezeRotationZ)));
}

void ApplyGravityFlag(BodyRec& b, const btVector3& worldGravity) {
    btRigidBody& rb = *b.rb;
    if (b.desc.useGravity) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(worldGravity);
    } else {
        // The flag keeps later world gravity changes off this body; the gravity it already holds
        // must be cleared as well.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}

}  // namespace engine::physics::detail
