#pragma once
// Sends a step's events to components: collision enter/stay/exit and trigger enter/exit to the
// components of each collider's object and of its body's object (both sides of each pair), then
// joint breaks to the joint's object. Events are copied out of the world first; before every
// call the receiver, its object and both colliders are checked again, so a handler may destroy,
// disable or reparent anything, including itself. Like the source of these callbacks, disabled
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
    void SendCollision(const ContactEvent& e, Collider& self, Collider& other, bool selfIsA);
    void SendTrigger(PhysicsWorld& world, const TriggerEvent& e);
    void SendJointBreak(PhysicsWorld& world, const JointBreakEvent& e);

    std::vector<ContactEvent> contacts_;
    std::vector<ContactPointData> points_;
    std::vector<TriggerEvent> triggers_;
    std::vector<JointBreakEvent> breaks_;
};

}  // namespace engine::physics::detail
