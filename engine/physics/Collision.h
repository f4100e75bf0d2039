#pragma once
// What a collision callback is told, seen from the receiving collider: the other collider, its
// body and object, the contact points (normals point towards the receiver), the impulse the
// contact applied to the receiver in the step, and the other body's velocity relative to the
// receiver's before the step. Valid for the duration of the callback.
#include <vector>

#include "engine/base/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};     // from the other collider towards this one
    float separation = 0.0f;  // negative while penetrating, metres
    float impulse = 0.0f;     // along the normal, N·s
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 impulse{0.0f};               // applied to the receiver, N·s (zero on exit)
    Vector3 relativeVelocity{0.0f};      // the other's velocity minus the receiver's, m/s
    std::vector<ContactPoint> contacts;  // empty on exit

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
