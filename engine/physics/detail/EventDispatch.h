#pragma once
// Sends a step's events to components: collision enter/stay/exit and trigger enter/exit to the
// components of each collider's object and of its body's object (both sides of each pair), then
// joint breaks to the joint's object. The events were all collected by the step and nothing a
// handler can do changes them until the next step; before every call the receiver, its object
// and both colliders are checked again, so a handler may destroy, disable or reparent anything,
// including itself. Like the source of these callbacks, disabled
// behaviours on active objects receive them too.
#include <vector>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics::detail {

class EventDispatch {
public:
    void Run(PhysicsWorld& world);

private:
    void SendContact(PhysicsWorld& world, const ContactEvent& e);
    void SendCollision(PhysicsWorld& world, const ContactEvent& e, Collider& self, Collider& other,
                       bool selfIsA);
    void SendTrigger(PhysicsWorld& world, const TriggerEvent& e);
    void SendJointBreak(PhysicsWorld& world, const JointBreakEvent& e);
};

}  // namespace engine::physics::detail
