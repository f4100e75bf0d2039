/*
 * Shrinks the spin of dynamic bodies that turn too fast just before Bullet integrates poses,
 * reading each limit from the record behind the body's user pointer.
 */
#include "engine/physics/detail/DynamicsWorld.h"

#include "engine/physics/detail/Records.h"

namespace engine::physics::detail {

void DynamicsWorld::ClampAngularVelocities() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* rb = m_nonStaticRigidBodies[i];
        // The tag is tested before the cast below, which is valid only for a BodyRec.
        if (rb->getUserIndex() != kObjectBody || rb->isKinematicObject()) continue;
        auto* rec = static_cast<const BodyRec*>(rb->getUserPointer());
        float limit = rec->desc.maxAngularVelocity;
        const btVector3& w = rb->getAngularVelocity();
        btScalar len2 = w.length2();
        // Scaling keeps the axis: limit 7 with w = (0, 14, 0) gives factor 0.5.
        if (len2 > limit * limit && len2 > 0) rb->setAngularVelocity(w * (limit / btSqrt(len2)));
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    ClampAngularVelocities();
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

}  // namespace engine::physics::detail
