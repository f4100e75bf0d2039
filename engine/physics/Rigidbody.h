#pragma once
// A rigid body: puts its game object under physics. The colliders on the object and on its
// children (down to the next body) form its shape; its pose is written back to the transform
// after every step. Kinematic bodies follow their transform (or MovePosition / MoveRotation)
// and push dynamic bodies out of the way. The body exists while the object is active; settings
// made meanwhile are kept.
#include <cstdint>
#include <vector>

#include "engine/base/MathTypes.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/PhysicsTypes.h"

namespace engine {
class Archive;
}

namespace engine {

namespace physics::detail {
class PhysicsWorld;
}

class Collider;
class PhysicsSystem;

class Rigidbody final : public Component {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    float Mass() const { return settings_.mass; }
    void SetMass(float mass);
    float Drag() const { return settings_.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return settings_.useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return settings_.isKinematic; }
    // Switching keeps the pose; the body starts from rest either way.
    void SetIsKinematic(bool kinematic);
    unsigned Constraints() const { return constraints_; }
    void SetConstraints(unsigned freezeFlags);
    float MaxAngularVelocity() const { return settings_.maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Centre of mass in the object's space: from the colliders unless set.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    Vector3 InertiaTensor() const;

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 AngularVelocity() const;  // rad/s
    void SetAngularVelocity(const Vector3& w);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Pose of the body; setting teleports it (and its transform).
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    // Kinematic: travel there during the next step. Dynamic: teleport.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics module
    physics::detail::BodyId BodyHandle() const { return id_; }
    bool HasBody() const { return id_.IsSet(); }
    const std::vector<Collider*>& AttachedColliders() const { return colliders_; }
    void AddAttached(Collider* c);
    void RemoveAttached(Collider* c);
    // A moved transform becomes a move (kinematic) or a teleport (dynamic).
    void SyncFromTransform();
    // After the step wrote the transform: remember its version (and the colliders').
    void NoteWritten();
    int Depth() const { return depth_; }

private:
    friend class PhysicsSystem;
    physics::detail::PhysicsWorld* World() const;
    void ComputeDepth();

    physics::detail::BodyDesc settings_;
    unsigned constraints_ = kRigidbodyConstraintsNone;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_{0.0f};
    physics::detail::BodyId id_;
    PhysicsSystem* system_ = nullptr;
    std::vector<Collider*> colliders_;
    std::uint64_t seenVersion_ = 0;
    Transform* parent_ = nullptr;  // when depth and nesting were last worked out
    int depth_ = 0;
    bool nested_ = false;  // another body is above it in the hierarchy
    int slot_ = -1;        // index in the system's list
};

}  // namespace engine
