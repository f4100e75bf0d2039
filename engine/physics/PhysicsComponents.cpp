/*
 * Registers the physics component types with ComponentRegistry, once per process however often it
 * is called.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine::physics {

void RegisterComponents() {
    // The initialiser of a function-local static runs on the first call only, and simultaneous
    // first calls wait for it.
    static const bool done = [] {
        ComponentRegistry::Register<Rigidbody>();
        ComponentRegistry::Register<BoxCollider>();
        ComponentRegistry::Register<SphereCollider>();
        ComponentRegistry::Register<CapsuleCollider>();
        ComponentRegistry::Register<FixedJoint>();
        ComponentRegistry::Register<ConfigurableJoint>();
        return true;
    }();
    (void)done;
}

}  // namespace engine::physics
