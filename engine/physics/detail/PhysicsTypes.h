#pragma once
// Plain data shared by the physics world and the components above it: handles, shape and body
// descriptions, joint settings and the events a step produces. No Bullet types appear here.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>

#include "engine/physics/PhysicsTypes.h"

namespace engine::physics::detail {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Generation-checked handle into one of the world's tables; a handle to something destroyed stays
// detectably stale even after its slot is reused.
template <typename Tag>
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = empty

    bool IsSet() const { return generation != 0; }
    explicit operator bool() const { return IsSet(); }
    bool operator==(const Handle& o) const { return index == o.index && generation == o.generation; }
    bool operator!=(const Handle& o) const { return !(*this == o); }
};

using BodyId = Handle<struct BodyTag>;
using ColliderId = Handle<struct ColliderTag>;
using JointId = Handle<struct JointTag>;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class ShapeType { Box, Sphere, Capsule };

struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    glm::vec3 size{1.0f};  // box: full edge lengths, metres
    float radius = 0.5f;   // sphere and capsule, metres
    float height = 2.0f;   // capsule: end to end including both caps, metres
    int direction = 1;     // capsule axis: 0 = x, 1 = y, 2 = z
};

struct ColliderDesc {
    ShapeDesc shape;
    // Relative to the body's frame when attached to a body; the world pose otherwise.
    Pose pose;
    int layer = 0;  // 0..31
    bool isTrigger = false;
    bool enabled = true;
    float friction = 0.6f;    // 0..1, combined by multiplication
    float bounciness = 0.0f;  // 0..1, combined by multiplication
    // Collision events of a pair are produced when either collider asks for them (its owner
    // listens); trigger events always are.
    bool reportContacts = true;
    void* user = nullptr;  // owner's cookie, returned in events
};

struct BodyDesc {
    Pose pose;                  // world pose of the body's frame (not its centre of mass)
    float mass = 1.0f;          // kg, > 0
    float drag = 0.0f;          // 1/s, exponential decay rate of the linear velocity
    float angularDrag = 0.05f;  // 1/s, same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    float maxAngularVelocity = 7.0f;  // rad/s
    void* user = nullptr;
};

using engine::ForceMode;
using engine::JointDrive;
using engine::SoftJointLimit;
using engine::SoftJointLimitSpring;
using JointMotion = engine::ConfigurableJointMotion;
using engine::kFreezePosition;
using engine::kFreezePositionX;
using engine::kFreezePositionY;
using engine::kFreezePositionZ;
using engine::kFreezeRotation;
using engine::kFreezeRotationX;
using engine::kFreezeRotationY;
using engine::kFreezeRotationZ;
constexpr unsigned kFreezeNone = engine::kRigidbodyConstraintsNone;

// ---- joints

struct JointDesc {
    BodyId body;                                // the body the joint belongs to
    BodyId connectedBody;                       // empty: the joint holds the body to the world
    glm::vec3 anchor{0.0f};                     // in the body's frame, metres
    glm::vec3 connectedAnchor{0.0f};            // in the connected body's frame, or the world when none
    bool autoConfigureConnectedAnchor = true;   // place connectedAnchor where the anchor is now
    glm::vec3 axis{1.0f, 0.0f, 0.0f};           // joint x axis in the body's frame
    glm::vec3 secondaryAxis{0.0f, 1.0f, 0.0f};  // joint y axis (made orthogonal to x)

    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;

    SoftJointLimit linearLimit;        // symmetric, metres
    SoftJointLimit lowAngularXLimit;   // degrees
    SoftJointLimit highAngularXLimit;  // degrees
    SoftJointLimit angularYLimit;      // symmetric, degrees
    SoftJointLimit angularZLimit;      // symmetric, degrees
    SoftJointLimitSpring linearLimitSpring;
    SoftJointLimitSpring angularXLimitSpring;
    SoftJointLimitSpring angularYZLimitSpring;

    JointDrive xDrive, yDrive, zDrive;
    JointDrive angularXDrive, angularYZDrive;
    glm::vec3 targetPosition{0.0f};                    // joint space, metres
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};  // joint space, relative to the start pose

    float breakForce = kInfinity;   // N
    float breakTorque = kInfinity;  // N·m
    bool enableCollision = false;   // let the two bodies collide with each other
    void* user = nullptr;
};

// A joint with every motion locked.
inline JointDesc FixedJointDesc(BodyId body, BodyId connected) {
    JointDesc d;
    d.body = body;
    d.connectedBody = connected;
    d.xMotion = d.yMotion = d.zMotion = JointMotion::Locked;
    d.angularXMotion = d.angularYMotion = d.angularZMotion = JointMotion::Locked;
    return d;
}

// ---- step results ----

enum class ContactPhase { Enter, Stay, Exit };

struct ContactPointData {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};   // points from collider b towards collider a
    float separation = 0.0f;  // negative when penetrating
    float impulse = 0.0f;     // normal impulse of this point, N·s
};

// One colliding pair (neither a trigger). Points live in PhysicsWorld::ContactPoints().
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ColliderId a, b;
    BodyId bodyA, bodyB;  // empty for a static collider
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;      // 0 for Exit
    glm::vec3 impulse{0.0f};           // total impulse on a (b receives the opposite), N·s
    glm::vec3 relativeVelocity{0.0f};  // velocity of a minus velocity of b before the step
};

struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;  // Enter or Exit
    ColliderId a, b;                           // at least one of them is a trigger
};

struct JointBreakEvent {
    JointId joint;
    float breakForce = 0.0f;  // the joint's break force setting
    float force = 0.0f;       // the force that broke it, N
    float torque = 0.0f;      // the torque that broke it, N·m
};

struct RaycastHitData {
    ColliderId collider;
    BodyId body;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Which ray and overlap queries see triggers.
enum class TriggerQuery { Ignore, Collide };

}  // namespace engine::physics::detail
