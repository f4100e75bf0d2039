#pragma once
// Colliders give an object a shape in the physics world. A collider belongs to the nearest
// Rigidbody on its object or above it (colliders of one body form a compound); without one it
// is static, or, as a trigger, a kinematic trigger that follows its transform. Its layer is its
// object's layer. Disabling a collider takes it out of the world (and forgets its ignored
// pairs). Sizes scale with the transform's lossy scale.
#include <cstdint>

#include "engine/base/MathTypes.h"
#include "engine/base/Rect.h"
#include "engine/object/Component.h"
#include "engine/physics/detail/PhysicsTypes.h"

namespace engine {
class Archive;
}

namespace engine {

namespace physics::detail {
class PhysicsWorld;
}

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    // The fields of every collider (its enabled flag as "_enabled"); derived colliders call it
    // from their own Serialize.
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    bool Enabled() const { return EnabledInternal(); }
    void SetEnabled(bool enabled) { SetEnabledInternal(enabled); }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Centre of the shape in the object's space.
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center);
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }
    void SetMaterial(float friction, float bounciness);

    Rigidbody* AttachedRigidbody() const { return body_; }
    // World-space box around the shape (empty while disabled).
    Bounds GetBounds() const;
    // The point of the collider nearest to `position`; the position itself when inside.
    Vector3 ClosestPoint(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics module
    physics::detail::ColliderId Handle() const { return id_; }
    // Finds its body again and re-enters the world where it now belongs.
    void Rebind();
    // A moved, re-scaled, re-layered or reparented object updates the world.
    void SyncFromTransform();
    void NoteWritten();
    void DetachFromBody();  // its body is going away

protected:
    // The shape at the given lossy scale of the transform (center excluded).
    virtual physics::detail::ShapeDesc MakeShape(const Vector3& scale) const = 0;
    // Subclasses call this when a dimension changes.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    physics::detail::PhysicsWorld* World() const;
    Rigidbody* FindBody() const;
    physics::detail::Pose PoseFor(const Rigidbody* body) const;
    physics::detail::ColliderDesc MakeDesc(const Rigidbody* body) const;
    // Some component of its object, or of its body's object, takes collision callbacks.
    bool WantsContacts(const Rigidbody* body) const;

    Vector3 center_{0.0f};
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    physics::detail::ColliderId id_;
    PhysicsSystem* system_ = nullptr;
    Rigidbody* body_ = nullptr;
    physics::detail::Pose pose_;  // relative to the body, or in the world
    Vector3 scale_{1.0f};
    int layer_ = 0;
    bool reports_ = false;
    std::uint64_t seenVersion_ = 0;
    int slot_ = -1;  // index in the system's list
};

}  // namespace engine
