#pragma once
// The box, sphere and capsule colliders.
#include "engine/physics/Collider.h"

namespace engine {
class Archive;
}

namespace engine {

class BoxCollider final : public Collider {
public:
    void Serialize(engine::Archive& ar);
    Vector3 Size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    physics::detail::ShapeDesc MakeShape(const Vector3& scale) const override;

private:
    Vector3 size_{1.0f};
};

// Scaled by the largest axis of the transform's scale.
class SphereCollider final : public Collider {
public:
    void Serialize(engine::Archive& ar);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    physics::detail::ShapeDesc MakeShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

// Height runs end to end along the direction axis (0 = x, 1 = y, 2 = z), caps included.
class CapsuleCollider final : public Collider {
public:
    void Serialize(engine::Archive& ar);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    physics::detail::ShapeDesc MakeShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
