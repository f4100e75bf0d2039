/*
 * Turns a step's event lists into component callbacks. Run walks the lists; each event's ids are
 * resolved to engine objects, the event is dropped if that fails, and the calls go through
 * Deliver, which picks components by hook bit. Refs taken before the first handler runs are tested
 * again between calls, because a handler can destroy what the event names. Nested dispatches share
 * receivers_, collisions_ and depth_, so each level must leave them as it found them.
 */
#include "engine/physics/detail/EventDispatch.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics::detail {

namespace {

bool HasReceiver(const GameObject* go, std::uint32_t hook) {
    for (const auto& c : go->Components())
        if (c->Hooks() & hook) return true;
    return false;
}

// The collider's object and, when it is another one, its body's object.
int ReceiversOf(const Collider& c, GameObject* out[2]) {
    out[0] = c.GetGameObject();
    Rigidbody* body = c.AttachedRigidbody();
    GameObject* bodyObject = body ? body->GetGameObject() : nullptr;
    // A collider on its body's own object yields one receiver, so no component hears the same side
    // twice. With a count of 1, out[1] is left unset and must not be read.
    if (bodyObject && bodyObject != out[0]) {
        out[1] = bodyObject;
        return 2;
    }
    return 1;
}

Collider* ColliderOf(const PhysicsWorld& world, ColliderId id) {
    // The user pointer comes back as void*, so this cast holds only if it was stored as a
    // Collider*.
    return static_cast<Collider*>(world.ColliderUser(id));
}

}  // namespace

// Defaulted here because the header only forward declares Collision, and destroying the
// unique_ptrs needs the full type.
EventDispatch::EventDispatch() = default;
EventDispatch::~EventDispatch() = default;

// Counts the takers first, so the usual cases of none or one never touch the receiver stack. With
// several, they are all gathered before the first call; a component added by a handler does not
// get this event.
template <typename Alive, typename Fn>
void EventDispatch::Deliver(GameObject* go, std::uint32_t hook, Alive&& alive, Fn&& fn) {
    Component* only = nullptr;
    int count = 0;
    for (const auto& c : go->Components())
        if ((c->Hooks() & hook) && count++ == 0) only = c.get();
    if (count == 0) return;
    if (count == 1) {
        // Nothing has run since it was found: no guards needed.
        if (alive() && go->ActiveInHierarchy()) fn(only);
        return;
    }
    const std::size_t begin = receivers_.size();
    for (const auto& c : go->Components())
        if (c->Hooks() & hook) receivers_.emplace_back(c.get());
    const std::size_t end = receivers_.size();
    Ref<GameObject> guard(go);
    // By index: a nested delivery may grow the stack (and move it) while this one runs.
    for (std::size_t i = begin; i < end; ++i) {
        Component* c = receivers_[i].Get();
        // Skips instead of returning so that the resize below still runs; testing guard here also
        // keeps go from being read once it is destroyed.
        if (!c || !guard || !alive()) continue;
        if (!go->ActiveInHierarchy()) break;
        fn(c);
    }
    // Nested deliveries have already cut the stack back to end, so this drops just this call's
    // part: with begin 3 and end 5, entries 3 and 4 go.
    receivers_.resize(begin);
}

Collision& EventDispatch::ScratchCollision() {
    // depth_ rises one at a time, so one new record is enough. Holding records by pointer keeps an
    // outer level's reference valid when the vector grows.
    if (static_cast<std::size_t>(depth_) >= collisions_.size())
        collisions_.push_back(std::make_unique<Collision>());
    return *collisions_[depth_];
}

void EventDispatch::Run(PhysicsWorld& world) {
    // Indexed: the lists belong to the world and stay put until its next step.
    for (std::size_t i = 0; i < world.ContactEvents().size(); ++i)
        SendContact(world, world.ContactEvents()[i]);
    for (std::size_t i = 0; i < world.TriggerEvents().size(); ++i)
        SendTrigger(world, world.TriggerEvents()[i]);
    for (std::size_t i = 0; i < world.JointBreakEvents().size(); ++i)
        SendJointBreak(world, world.JointBreakEvents()[i]);
}

void EventDispatch::SendContact(PhysicsWorld& world, const ContactEvent& e) {
    Collider* a = ColliderOf(world, e.a);
    Collider* b = ColliderOf(world, e.b);
    if (!a || !b) return;
    Ref<Collider> ra(a), rb(b);
    SendCollision(world, e, ra, rb, true);
    // If a's handlers destroyed either collider, b's side is not told.
    if (!ra || !rb) return;
    SendCollision(world, e, rb, ra, false);
}

void EventDispatch::SendCollision(PhysicsWorld& world, const ContactEvent& e, const Ref<Collider>& rs,
                                  const Ref<Collider>& ro, bool selfIsA) {
    Collider& self = *rs;
    Collider& other = *ro;
    GameObject* receivers[2];
    int count = ReceiversOf(self, receivers);
    bool any = false;
    for (int i = 0; i < count; ++i)
        any |= HasReceiver(receivers[i], kHookCollision);
    // Leaves before the record is filled, so a side without listeners costs no point copying.
    if (!any) return;

    Collision& c = ScratchCollision();
    c.collider = &other;
    c.rigidbody = other.AttachedRigidbody();
    c.gameObject = other.GetGameObject();
    c.transform = other.GetTransform();
    // Events are told from a's side; b sees everything mirrored.
    c.impulse = selfIsA ? e.impulse : -e.impulse;
    // The sign runs opposite to the impulse: each side gets the other's velocity minus its own. If
    // a falls at (0, -5, 0) onto a resting b, a is given (0, 5, 0) and b (0, -5, 0).
    c.relativeVelocity = selfIsA ? -e.relativeVelocity : e.relativeVelocity;
    c.contacts.clear();
    // The event's points are a slice of the world's shared list: firstPoint 4 and pointCount 2
    // read entries 4 and 5.
    for (std::uint32_t i = 0; i < e.pointCount; ++i) {
        const ContactPointData& p = world.ContactPoints()[e.firstPoint + i];
        c.contacts.push_back(
            ContactPoint{p.point, selfIsA ? p.normal : -p.normal, p.separation, p.impulse, &self, &other});
    }
    void (Component::*hook)(const Collision&) = &Component::OnCollisionStay;
    if (e.phase == ContactPhase::Enter) hook = &Component::OnCollisionEnter;
    if (e.phase == ContactPhase::Exit) hook = &Component::OnCollisionExit;

    // Taken before the first delivery, whose handlers may destroy the body's object and leave
    // receivers[1] dangling.
    Ref<GameObject> second(count > 1 ? receivers[1] : nullptr);
    auto alive = [&] { return rs && ro; };
    // Raised only while handlers run, so a dispatch nested in one fills the next record and leaves
    // c intact.
    ++depth_;
    Deliver(receivers[0], kHookCollision, alive, [&](Component* comp) { (comp->*hook)(c); });
    if (count > 1 && second && alive())
        Deliver(receivers[1], kHookCollision, alive, [&](Component* comp) { (comp->*hook)(c); });
    --depth_;
}

void EventDispatch::SendTrigger(PhysicsWorld& world, const TriggerEvent& e) {
    Collider* a = ColliderOf(world, e.a);
    Collider* b = ColliderOf(world, e.b);
    if (!a || !b) return;
    Ref<Collider> ra(a), rb(b);
    auto alive = [&] { return ra && rb; };
    bool enter = e.phase == ContactPhase::Enter;
    // The raw pointers a and b are used only after alive() has confirmed both colliders.
    for (int side = 0; side < 2 && alive(); ++side) {
        Collider* self = side == 0 ? a : b;
        Collider* other = side == 0 ? b : a;
        GameObject* receivers[2];
        int count = ReceiversOf(*self, receivers);
        Ref<GameObject> second(count > 1 ? receivers[1] : nullptr);
        for (int i = 0; i < count && alive(); ++i) {
            if (i == 1 && !second) break;
            Deliver(receivers[i], kHookTrigger, alive, [&](Component* comp) {
                if (enter)
                    comp->OnTriggerEnter(other);
                else
                    comp->OnTriggerExit(other);
            });
        }
    }
}

void EventDispatch::SendJointBreak(PhysicsWorld& world, const JointBreakEvent& e) {
    auto* joint = static_cast<Joint*>(world.JointUser(e.joint));
    if (!joint) return;
    Ref<Joint> guard(joint);
    // Marked before delivery, so handlers already meet a broken joint; it is destroyed only after
    // they have run.
    joint->MarkBroken();
    // The constant true means a handler that destroys the joint does not stop the remaining
    // receivers.
    Deliver(
        joint->GetGameObject(), kHookJointBreak, [] { return true; },
        [&](Component* comp) { comp->OnJointBreak(e.breakForce); });
    // A handler may have destroyed the joint already, hence the guard.
    if (guard) Object::Destroy(joint);
}

}  // namespace engine::physics::detail
