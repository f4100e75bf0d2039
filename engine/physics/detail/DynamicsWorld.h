#pragma once
// Bullet's discrete world with one addition: each body's spin is capped at its maximum angular
// velocity after the solver and before the poses are integrated, so the cap holds inside the step.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine::physics::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Caps the angular velocity of every dynamic body now.
    void ClampAngularVelocities();

protected:
    void integrateTransforms(btScalar timeStep) override;
};

}  // namespace engine::physics::detail
