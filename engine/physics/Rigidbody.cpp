/*
 * Ties a game object to a body in the physics world. Mass, drag, constraints and similar settings
 * are kept in the component, so they can be set before a body exists and survive disabling;
 * OnEnable builds the body from them and the setters also pass changes to a live one. Velocities,
 * forces and sleep belong to the world alone: without a body they read as zero or false, and
 * writes are ignored. seenVersion_ tells outside moves of the transform from those made on behalf
 * of the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <optional>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

using physics::detail::Pose;

// Null before OnEnable has created the body and again after OnDisable. Other methods use this as
// their test for a live body.
physics::detail::PhysicsWorld* Rigidbody::World() const {
    return system_ && id_.IsSet() ? &system_->World() : nullptr;
}

void Rigidbody::OnEnable() {
    system_ = &PhysicsSystem::Get();
    auto& w = system_->World();
    Transform* t = GetTransform();
    // Works on a copy, so the pose and user pointer never enter settings_. The user pointer is
    // what PhysicsSystem::WriteBack casts back to a Rigidbody.
    physics::detail::BodyDesc d = settings_;
    d.pose = Pose{t->Position(), t->Rotation()};
    d.user = this;
    id_ = w.CreateBody(d);
    w.SetConstraints(id_, constraints_);
    // The centre is stored in unscaled local units while the world takes it scaled: (0, 1, 0) at a
    // scale of 2 is passed as (0, 2, 0).
    if (customCenterOfMass_) w.SetCenterOfMass(id_, centerOfMass_ * t->LossyScale());
    // The body was just created at this pose, so it counts as seen; otherwise the first sync would
    // send it again.
    seenVersion_ = t->WorldVersion();
    ComputeDepth();
    system_->Register(this);
    // Colliders here and below (down to other bodies) join this body.
    for (Collider* c : GetGameObject()->GetComponentsInChildren<Collider>())
        if (c->IsActiveAndEnabled()) c->Rebind();
}

void Rigidbody::OnDisable() {
    // Without a system the component was never enabled, and there is nothing to undo.
    if (!system_) return;
    std::vector<Collider*> attached;
    // The list is moved to a local first, so the loop below stays valid even if detaching a
    // collider leads to RemoveAttached.
    attached.swap(colliders_);
    if (id_.IsSet()) system_->World().DestroyBody(id_);
    // Clearing the id makes World() return null, so the destroyed body cannot be reached while the
    // colliders detach.
    id_ = {};
    // They fall back to a body further up, or stay where they are as static colliders.
    for (Collider* c : attached)
        c->DetachFromBody();
    system_->Unregister(this);
}

void Rigidbody::AddAttached(Collider* c) {
    // The search keeps the list free of duplicates, so a collider that rebinds to the same body is
    // held once.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Rigidbody::RemoveAttached(Collider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

// Counts the ancestors: 0 for a root object, 2 for a grandchild. WriteBack sorts nested bodies by
// this number so that parents are placed before their children.
void Rigidbody::ComputeDepth() {
    depth_ = 0;
    for (Transform* p = GetTransform()->Parent(); p; p = p->Parent())
        ++depth_;
}

void Rigidbody::SyncFromTransform() {
    auto* w = World();
    if (!w) return;
    Transform* t = GetTransform();
    std::uint64_t version = t->WorldVersion();
    // An unchanged version means nobody has moved the transform since it was last read or written
    // here. Without this test every step would push the pose into the world again.
    if (version == seenVersion_) return;
    seenVersion_ = version;
    Pose p{t->Position(), t->Rotation()};
    if (settings_.isKinematic)
        w->MoveBody(id_, p);
    else
        w->SetBodyPose(id_, p);
    if (t->Parent() != parent_) ComputeDepth();  // reparented
}

// Must run after the transform is written, as it records the version that the write produced.
// Attached colliders move with the body and are told as well.
void Rigidbody::NoteWritten() {
    seenVersion_ = GetTransform()->WorldVersion();
    for (Collider* c : colliders_)
        c->NoteWritten();
}

// ---- settings

void Rigidbody::SetMass(float mass) {
    // The field is set whether or not a body exists, so a value given while disabled is used by
    // the next OnEnable. The setters below follow the same pattern.
    settings_.mass = mass;
    if (auto* w = World()) w->SetMass(id_, mass);
}

void Rigidbody::SetDrag(float drag) {
    settings_.drag = drag;
    if (auto* w = World()) w->SetDrag(id_, drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    settings_.angularDrag = drag;
    if (auto* w = World()) w->SetAngularDrag(id_, drag);
}

void Rigidbody::SetUseGravity(bool use) {
    settings_.useGravity = use;
    if (auto* w = World()) w->SetUseGravity(id_, use);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    settings_.isKinematic = kinematic;
    if (auto* w = World()) w->SetKinematic(id_, kinematic);
}

void Rigidbody::SetConstraints(unsigned freezeFlags) {
    constraints_ = freezeFlags;
    if (auto* w = World()) w->SetConstraints(id_, freezeFlags);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    settings_.maxAngularVelocity = std::max(radiansPerSecond, 0.0f);
    if (auto* w = World()) w->SetMaxAngularVelocity(id_, radiansPerSecond);
}

Vector3 Rigidbody::CenterOfMass() const {
    // Divides out the scale that SetCenterOfMass multiplies in, so the caller gets local units
    // back. Without a body only a custom centre is known, and an automatic one reads as zero.
    if (auto* w = World()) return w->CenterOfMass(id_) / GetTransform()->LossyScale();
    return customCenterOfMass_ ? centerOfMass_ : Vector3(0.0f);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    // The flag makes OnEnable apply the centre again to a new body and makes Serialize write it.
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    if (auto* w = World()) w->SetCenterOfMass(id_, local * GetTransform()->LossyScale());
}

void Rigidbody::ResetCenterOfMass() {
    // centerOfMass_ keeps its old value, but with the flag cleared nothing reads it.
    customCenterOfMass_ = false;
    if (auto* w = World()) w->ResetCenterOfMass(id_);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (auto* w = World()) return w->WorldCenterOfMass(id_);
    return GetTransform()->TransformPoint(CenterOfMass());
}

Vector3 Rigidbody::InertiaTensor() const {
    auto* w = World();
    return w ? w->InertiaTensor(id_) : Vector3(0.0f);
}

// ---- state

Vector3 Rigidbody::Velocity() const {
    auto* w = World();
    return w ? w->Velocity(id_) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (auto* w = World()) w->SetVelocity(id_, v);
}

Vector3 Rigidbody::AngularVelocity() const {
    auto* w = World();
    return w ? w->AngularVelocity(id_) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& v) {
    if (auto* w = World()) w->SetAngularVelocity(id_, v);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    auto* w = World();
    return w ? w->PointVelocity(id_, worldPoint) : Vector3(0.0f);
}

Vector3 Rigidbody::Position() const {
    auto* w = World();
    // A live body answers from the world, so a transform moved directly shows up here only after
    // the next SyncTransforms.
    return w ? w->BodyPose(id_).position : GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const {
    auto* w = World();
    return w ? w->BodyPose(id_).rotation : GetTransform()->Rotation();
}

void Rigidbody::SetPosition(const Vector3& p) {
    Transform* t = GetTransform();
    // Body and transform are both set at once, with the rotation taken from the body's current
    // pose. NoteWritten then keeps the next sync from treating the change as an outside move.
    if (auto* w = World()) w->SetBodyPose(id_, Pose{p, Rotation()});
    t->SetPosition(p);
    NoteWritten();
}

void Rigidbody::SetRotation(const Quaternion& q) {
    Transform* t = GetTransform();
    if (auto* w = World()) w->SetBodyPose(id_, Pose{Position(), q});
    t->SetRotation(q);
    NoteWritten();
}

void Rigidbody::MovePosition(const Vector3& p) {
    auto* w = World();
    if (!w) return;
    // A body that is not kinematic jumps straight to the target, and its transform changes at
    // once.
    if (!settings_.isKinematic) {
        SetPosition(p);
        return;
    }
    w->MoveBodyPosition(id_, p);
    // The transform is not touched yet: the body travels during the step, and WriteBack copies the
    // pose it reached.
    system_->NoteKinematicMove(this);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    auto* w = World();
    if (!w) return;
    if (!settings_.isKinematic) {
        SetRotation(q);
        return;
    }
    // Position and rotation requests are separate, so one can be given without the other; either
    // one queues the body for WriteBack.
    w->MoveBodyRotation(id_, q);
    system_->NoteKinematicMove(this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (auto* w = World()) w->AddForce(id_, force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // The rotation turns the vector from the body's axes to world axes: for a body turned 90
    // degrees about y, a force of (0, 0, 1) becomes (1, 0, 0).
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (auto* w = World()) w->AddTorque(id_, torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (auto* w = World()) w->AddForceAtPosition(id_, force, position, mode);
}

void Rigidbody::WakeUp() {
    if (auto* w = World()) w->WakeUp(id_);
}

void Rigidbody::Sleep() {
    if (auto* w = World()) w->Sleep(id_);
}

bool Rigidbody::IsSleeping() const {
    auto* w = World();
    // A disabled component has no body and counts as not sleeping.
    return w && w->IsSleeping(id_);
}

}  // namespace engine

namespace engine {

void Rigidbody::Serialize(Archive& ar) {
    // A default-constructed description supplies the fallback values, so they are defined in one
    // place.
    static const physics::detail::BodyDesc d;
    ar.Field("_mass", settings_.mass, d.mass);
    ar.Field("_drag", settings_.drag, d.drag);
    ar.Field("_angularDrag", settings_.angularDrag, d.angularDrag);
    ar.Field("_useGravity", settings_.useGravity, d.useGravity);
    ar.Field("_isKinematic", settings_.isKinematic, d.isKinematic);
    ar.Field("_maxAngularVelocity", settings_.maxAngularVelocity, d.maxAngularVelocity);
    ar.Field("_constraints", constraints_, static_cast<unsigned>(kRigidbodyConstraintsNone));
    // Left out (or null): the centre of mass follows the colliders.
    std::optional<Vector3> center;
    if (customCenterOfMass_) center = centerOfMass_;
    ar.Field("_centerOfMass", center, std::optional<Vector3>());
    if (ar.IsReading()) {
        // The negated comparison catches NaN as well as zero and negative masses.
        if (!(settings_.mass > 0.0f)) {
            ar.Reader()->Warn("\"_mass\" must be positive; 1 is used");
            settings_.mass = 1.0f;
        }
        settings_.maxAngularVelocity = std::max(settings_.maxAngularVelocity, 0.0f);
        // Loading data without a centre switches a component that had a custom one back to the
        // automatic centre.
        customCenterOfMass_ = center.has_value();
        if (center) centerOfMass_ = *center;
    }
}

// Reading fills only the fields, so each value is sent through its setter, which stores it again
// unchanged and passes it to the world.
void Rigidbody::OnAfterLoad() {
    if (!HasBody()) return;  // OnEnable builds the body from the fields
    // A live body takes the new settings at once.
    SetMass(settings_.mass);
    SetDrag(settings_.drag);
    SetAngularDrag(settings_.angularDrag);
    SetUseGravity(settings_.useGravity);
    SetIsKinematic(settings_.isKinematic);
    SetMaxAngularVelocity(settings_.maxAngularVelocity);
    SetConstraints(constraints_);
    if (customCenterOfMass_)
        SetCenterOfMass(centerOfMass_);
    else
        ResetCenterOfMass();
}

}  // namespace engine
