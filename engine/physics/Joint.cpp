/*
 * Holds a joint's settings and turns them into a joint in the physics world. Setters only store a
 * value and set dirty_; Prepare does the work, checking that the bodies are live, then creating,
 * updating or dropping the world's joint. Anchors are kept in object space and scaled on the way
 * to the world. OnEnable must come first, as it registers the joint with the system.
 */
#include "engine/physics/Joint.h"

#include "engine/data/Archive.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics::detail::JointDesc;
using physics::detail::JointMotion;

Joint::Joint() = default;

FixedJoint::FixedJoint() {
    // Locks all six motions; the other settings keep their JointDesc defaults.
    desc_.xMotion = desc_.yMotion = desc_.zMotion = JointMotion::Locked;
    desc_.angularXMotion = desc_.angularYMotion = desc_.angularZMotion = JointMotion::Locked;
}

void Joint::OnEnable() {
    system_ = &PhysicsSystem::Get();
    system_->Register(this);
    dirty_ = true;
}

void Joint::OnDisable() {
    // system_ stays null until the joint is first enabled, so there is nothing to remove before
    // that.
    if (!system_) return;
    system_->World().DestroyJoint(id_);
    id_ = {};
    system_->Unregister(this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = Ref<Rigidbody>(body);
    dirty_ = true;
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    dirty_ = true;
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    dirty_ = true;
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    desc_.autoConfigureConnectedAnchor = automatic;
    dirty_ = true;
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    dirty_ = true;
}

void Joint::SetBreakForce(float force) {
    desc_.breakForce = force;
    dirty_ = true;
}

void Joint::SetBreakTorque(float torque) {
    desc_.breakTorque = torque;
    dirty_ = true;
}

void Joint::SetEnableCollision(bool enable) {
    desc_.enableCollision = enable;
    dirty_ = true;
}

float Joint::CurrentForce() const {
    // Both start at zero, which is the answer for a joint that was never enabled.
    float force = 0, torque = 0;
    if (system_) system_->World().JointLoad(id_, force, torque);
    return force;
}

float Joint::CurrentTorque() const {
    float force = 0, torque = 0;
    if (system_) system_->World().JointLoad(id_, force, torque);
    return torque;
}

void Joint::Prepare(physics::detail::PhysicsWorld& world) {
    // A broken joint is not built again, even if a setter has marked it dirty.
    if (broken_) return;
    Rigidbody* own = own_.Get();
    // Looked up again whenever the reference is empty, so a Rigidbody added later is still found.
    if (!own) {
        own = GetComponent<Rigidbody>();
        own_ = Ref<Rigidbody>(own);
    }
    if (!own || !own->HasBody()) {
        world.DestroyJoint(id_);
        id_ = {};
        // Warns once per joint, and only if the Rigidbody is missing; one that merely has no live
        // body yet is waited for quietly.
        if (!own && !warned_) {
            Log::Warningf("Joint on '{}' does nothing: the object has no Rigidbody", Name());
            warned_ = true;
        }
        return;
    }
    Rigidbody* connected = connected_.Get();
    // A joint connected to its own body is treated as connected to the world.
    if (connected == own) connected = nullptr;
    if (connected && !connected->HasBody()) {
        world.DestroyJoint(id_);  // waits for the connected body to come back
        id_ = {};
        return;
    }
    physics::detail::BodyId ownId = own->BodyHandle();
    physics::detail::BodyId connectedId = connected ? connected->BodyHandle() : physics::detail::BodyId{};
    const JointDesc* current = world.GetJointDesc(id_);
    // Comparing the handles also catches a body that was recreated under a new handle, which sets
    // no dirty flag.
    if (current && !dirty_ && current->body == ownId && current->connectedBody == connectedId) return;

    JointDesc d = desc_;
    d.body = ownId;
    d.connectedBody = connectedId;
    d.user = this;
    // The body frame is the object's pose without its scale.
    d.anchor = anchor_ * GetTransform()->LossyScale();
    d.axis = axis_;
    d.secondaryAxis = secondaryAxis_;
    if (d.autoConfigureConnectedAnchor) {
        // Keeps the anchor already worked out for this connected body, so changing the break
        // force, say, does not shift the attachment point.
        if (current && current->connectedBody == connectedId) d.connectedAnchor = current->connectedAnchor;
    } else {
        // An anchor of (1, 0, 0) on an object scaled by 2 becomes (2, 0, 0). With no connected
        // body it is a world position and is not scaled.
        d.connectedAnchor =
            connected ? connectedAnchor_ * connected->GetTransform()->LossyScale() : connectedAnchor_;
    }
    if (current)
        world.SetJointDesc(id_, d);
    else
        id_ = world.CreateJoint(d);
    dirty_ = false;
    if (d.autoConfigureConnectedAnchor) {
        if (const JointDesc* made = world.GetJointDesc(id_)) {
            Vector3 scale = connected ? connected->GetTransform()->LossyScale() : Vector3(1.0f);
            // Undoes the scaling, so ConnectedAnchor() reports the automatic anchor in the
            // connected object's space.
            connectedAnchor_ = made->connectedAnchor / scale;
        }
    }
}

}  // namespace engine

namespace engine {

void Joint::Serialize(Archive& ar) {
    // Supplies the defaults for the fields kept in desc_. The secondary axis is left to
    // ConfigurableJoint::Serialize.
    static const physics::detail::JointDesc d;
    ar.Field("_connectedBody", connected_);
    ar.Field("_anchor", anchor_, Vector3(0.0f));
    ar.Field("_connectedAnchor", connectedAnchor_, Vector3(0.0f));
    ar.Field("_autoConfigureConnectedAnchor", desc_.autoConfigureConnectedAnchor,
             d.autoConfigureConnectedAnchor);
    ar.Field("_axis", axis_, Vector3(1.0f, 0.0f, 0.0f));
    ar.Field("_breakForce", desc_.breakForce, d.breakForce);
    ar.Field("_breakTorque", desc_.breakTorque, d.breakTorque);
    ar.Field("_enableCollision", desc_.enableCollision, d.enableCollision);
}

}  // namespace engine
