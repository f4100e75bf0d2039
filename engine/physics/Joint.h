#pragma once
// Joints hold the Rigidbody on their object to a connected body, or to the world when there is
// none (or it was destroyed). Anchors are in the objects' own spaces. A joint whose force or
// torque in a step exceeds its break force or torque breaks: the components of its object get
// OnJointBreak(breakForce) once, after the step, and the joint component is then destroyed.
// Changes made during a frame reach the world together at the next physics step.
#include <cstdint>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/object/Component.h"
#include "engine/physics/detail/PhysicsTypes.h"

namespace engine {
class Archive;
}

namespace engine {

class PhysicsSystem;
class Rigidbody;

namespace physics::detail {
class PhysicsWorld;
}

class Joint : public Component {
public:
    // The fields of every joint; derived joints call it from their own Serialize.
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() { Changed(); }
    Rigidbody* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    Vector3 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool AutoConfigureConnectedAnchor() const { return desc_.autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    Vector3 Axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    float BreakForce() const { return desc_.breakForce; }
    void SetBreakForce(float force);
    float BreakTorque() const { return desc_.breakTorque; }
    void SetBreakTorque(float torque);
    bool EnableCollision() const { return desc_.enableCollision; }
    void SetEnableCollision(bool enable);

    // Magnitudes of the force (N) and torque (N·m) the joint applied in the last step.
    float CurrentForce() const;
    float CurrentTorque() const;
    bool IsBroken() const { return broken_; }

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics module
    physics::detail::JointId Handle() const { return id_; }
    // Creates or updates the world's joint when its bodies are ready.
    void Prepare(physics::detail::PhysicsWorld& world);
    void MarkBroken() { broken_ = true; }

protected:
    Joint();
    // The joint's settings beyond the common ones (limits, drives); call Changed() after.
    physics::detail::JointDesc desc_;
    void Changed() { dirty_ = true; }
    Vector3 secondaryAxis_{0.0f, 1.0f, 0.0f};

private:
    friend class PhysicsSystem;

    Vector3 anchor_{0.0f};
    Vector3 connectedAnchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    Ref<Rigidbody> connected_;
    Ref<Rigidbody> own_;
    physics::detail::JointId id_;
    PhysicsSystem* system_ = nullptr;
    bool dirty_ = true;
    bool broken_ = false;
    bool warned_ = false;
    int slot_ = -1;  // index in the system's list
};

// Holds its body rigidly to the connected body (or the world) as they are when it is made.
class FixedJoint final : public Joint {
public:
    FixedJoint();
};

}  // namespace engine
