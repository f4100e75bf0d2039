#pragma once
// Sends a step's events to components: collision enter/stay/exit and trigger enter/exit to the
// components of each collider's object and of its body's object (both sides of each pair), then
// joint breaks to the joint's object. The events were all collected by the step and nothing a
// handler can do changes them until the next step; before every call the receiver, its object
// and both colliders are checked again, so a handler may destroy, disable or reparent anything,
// including itself. Like the source of these callbacks, disabled
// behaviours on active objects receive them too.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
class Collider;
class Collision;
class Component;
class GameObject;
}  // namespace engine

namespace engine::physics::detail {

class EventDispatch {
public:
    EventDispatch();
    ~EventDispatch();

    void Run(PhysicsWorld& world);

private:
    // Calls fn on every component of `go` that takes the hook, as long as `alive()` holds and
    // the component and its object still exist and are active.
    template <typename Alive, typename Fn>
    void Deliver(GameObject* go, std::uint32_t hook, Alive&& alive, Fn&& fn);
    Collision& ScratchCollision();

    void SendContact(PhysicsWorld& world, const ContactEvent& e);
    // `self` and `other` are alive when called.
    void SendCollision(PhysicsWorld& world, const ContactEvent& e, const Ref<Collider>& self,
                       const Ref<Collider>& other, bool selfIsA);
    void SendTrigger(PhysicsWorld& world, const TriggerEvent& e);
    void SendJointBreak(PhysicsWorld& world, const JointBreakEvent& e);

    // Buffers kept from step to step so that dispatch allocates nothing once they have grown.
    // A handler that steps the world runs a dispatch inside this one, so receivers are a stack
    // (each delivery uses the part it pushed) and there is one collision record per depth.
    std::vector<Ref<Component>> receivers_;
    std::vector<std::unique_ptr<Collision>> collisions_;
    int depth_ = 0;
};

}  // namespace engine::physics::detail
