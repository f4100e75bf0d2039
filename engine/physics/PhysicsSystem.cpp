/*
 * Keeps the registered bodies, colliders and joints in lists and drives them through each fixed
 * step. An item stores its own list index in slot_, which makes adding and removing constant-time
 * but leaves the lists in no fixed order. Moved transforms go into the world before the step and
 * poses come back out after it. WriteBack then has the bodies note the new transform versions, so
 * the next sync does not mistake the system's own writes for outside moves.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleModules.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/EventDispatch.h"
#include "engine/runtime/Application.h"

namespace engine {

template <typename T>
void PhysicsSystem::AddTo(std::vector<T*>& list, T* item) {
    // A slot of 0 or more means the item is already listed, so registering twice adds nothing.
    if (item->slot_ >= 0) return;
    item->slot_ = static_cast<int>(list.size());
    list.push_back(item);
}

template <typename T>
void PhysicsSystem::RemoveFrom(std::vector<T*>& list, T* item) {
    int slot = item->slot_;
    // Unregistering an item that is not in this list does nothing; the pointer comparison also
    // catches a slot that belongs to something else.
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != item) return;
    // The last item fills the gap: removing A from [A, B, C] gives [C, B] with C's slot set to 0.
    // When the item is itself the last one, these lines assign it to itself, which is why its slot
    // is reset to -1 only at the end.
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
    item->slot_ = -1;
}

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<physics::detail::PhysicsWorld>()),
      dispatch_(std::make_unique<physics::detail::EventDispatch>()) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    Application* app = Application::Current();
    assert(app && "physics needs a running Application");
    // Install returns the existing system if there is one, so repeated calls give the same object.
    return physics::Install(*app);
}

PhysicsSystem* PhysicsSystem::Find() {
    Application* app = Application::Current();
    return app ? app->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::Register(Rigidbody* body) {
    AddTo(bodies_, body);
}
void PhysicsSystem::Unregister(Rigidbody* body) {
    RemoveFrom(bodies_, body);
}
void PhysicsSystem::Register(Collider* collider) {
    AddTo(colliders_, collider);
}
void PhysicsSystem::Unregister(Collider* collider) {
    RemoveFrom(colliders_, collider);
}
void PhysicsSystem::Register(Joint* joint) {
    AddTo(joints_, joint);
}
void PhysicsSystem::Unregister(Joint* joint) {
    RemoveFrom(joints_, joint);
}

void PhysicsSystem::NoteKinematicMove(Rigidbody* body) {
    // Held as a Ref and not a raw pointer, since the body may be destroyed before WriteBack reads
    // the list. A body noted twice in a step is simply written twice with the same pose.
    kinematicMoves_.emplace_back(body);
}

void PhysicsSystem::OnShutdown() {
    kinematicMoves_.clear();
    written_.clear();
}

void PhysicsSystem::PrepareJoints() {
    // Counting by index and rereading the size keeps the loop valid if the list changes during a
    // call, where an iterator could dangle.
    for (std::size_t i = 0; i < joints_.size(); ++i)
        joints_[i]->Prepare(*world_);
}

void PhysicsSystem::SyncTransforms() {
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i]->SyncFromTransform();
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        colliders_[i]->SyncFromTransform();
}

void PhysicsSystem::OnFixedStep(float dt) {
    PrepareJoints();
    SyncTransforms();
    world_->Step(dt);
    WriteBack();
    // Callbacks run last, so handlers see transforms that already match the finished step.
    dispatch_->Run(*world_);
}

void PhysicsSystem::WriteBack() {
    written_.clear();
    nestedWritten_.clear();
    auto add = [&](Rigidbody* body, const physics::detail::Pose& pose) {
        (body->nested_ ? nestedWritten_ : written_).push_back(Written{body, pose, body->Depth()});
    };
    // Only awake bodies are visited, so sleeping ones cost nothing here and their transforms are
    // left untouched.
    world_->ForEachAwakeBody([&](physics::detail::BodyId, const physics::detail::Pose& pose, void* user) {
        add(static_cast<Rigidbody*>(user), pose);
    });
    // Bodies that were destroyed or disabled after asking to move are dropped here. The pose is
    // read from the world after the step, not taken from the request.
    for (const Ref<Rigidbody>& r : kinematicMoves_)
        if (Rigidbody* body = r.Get(); body && body->HasBody())
            add(body, world_->BodyPose(body->BodyHandle()));
    kinematicMoves_.clear();
    // A nested body's world pose is set after the bodies above it have moved, or they would
    // carry it off: top-level bodies first, then nested ones by depth.
    std::stable_sort(nestedWritten_.begin(), nestedWritten_.end(),
                     [](const Written& a, const Written& b) { return a.depth < b.depth; });
    for (auto* list : {&written_, &nestedWritten_})
        for (const Written& w : *list)
            w.body->GetTransform()->SetPositionAndRotation(w.pose.position, w.pose.rotation);
    // Versions are noted in a second pass, once every pose is set; otherwise a later write to a
    // related transform could outdate a version already noted.
    for (auto* list : {&written_, &nestedWritten_})
        for (const Written& w : *list)
            w.body->NoteWritten();
}

namespace physics {

namespace {

// Particle world collisions: a sphere of the particle's radius swept along its move, against the
// current application's colliders (triggers aside), at most `maxCollisionShapes` of them.
bool CollideParticle(const ParticleCollisionQuery& q, ParticleCollisionHit& out) {
    // Find is used and not Get, so particles neither install physics nor trip the assertion when
    // no application is running.
    PhysicsSystem* s = PhysicsSystem::Find();
    if (!s) return false;
    Vector3 move = q.to - q.from;
    float length = glm::length(move);
    // Written as a negation so that a NaN length is rejected along with zero.
    if (!(length > 0.0f)) return false;
    detail::RaycastHitData hit;
    auto& w = s->World();
    const bool found = w.CastNearestShapes(q.from, std::max(0.0f, q.radius), move, length, q.layerMask,
                                           detail::TriggerQuery::Ignore, q.maxCollisionShapes, hit);
    if (!found) return false;
    auto* collider = static_cast<Collider*>(w.ColliderUser(hit.collider));
    out.point = hit.point;
    out.normal = hit.normal;
    out.collider = collider ? collider->GetGameObject() : nullptr;
    return true;
}

}  // namespace

PhysicsSystem& Install(Application& app) {
    // The early return keeps registration and the particle hook from being repeated for an
    // application that already has the system.
    if (PhysicsSystem* s = app.GetSystem<PhysicsSystem>()) return *s;
    RegisterComponents();
    SetParticleWorldCollider(&CollideParticle);
    return app.AddSystem<PhysicsSystem>();
}

}  // namespace physics

}  // namespace engine
