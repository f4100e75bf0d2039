#pragma once
// Value types of the physics API: force modes, freeze flags, joint motions, limits and drives,
// and how queries treat triggers.
#include <limits>
#include "engine/data/EnumNames.h"

namespace engine {
class Archive;
}

namespace engine {

enum class ForceMode {
    Force,           // N, applied over the step
    Acceleration,    // m/s², applied over the step whatever the mass
    Impulse,         // N·s, at once
    VelocityChange,  // m/s, at once whatever the mass
};

// Freeze flags of a rigid body (world axes); a frozen axis gets no velocity.
enum RigidbodyConstraints : unsigned {
    kRigidbodyConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ConfigurableJointMotion { Locked, Limited, Free };
inline std::span<const engine::EnumName<ConfigurableJointMotion>> EnumNames(ConfigurableJointMotion) {
    static constexpr engine::EnumName<ConfigurableJointMotion> names[] = {
        {ConfigurableJointMotion::Locked, "Locked"},
        {ConfigurableJointMotion::Limited, "Limited"},
        {ConfigurableJointMotion::Free, "Free"}};
    return names;
}

struct SoftJointLimit {
    void Serialize(engine::Archive& ar);
    bool operator==(const SoftJointLimit&) const = default;
    float limit = 0.0f;       // degrees for angular limits, metres for the linear one
    float bounciness = 0.0f;  // 0..1
};

// Spring and damper of a limit; a spring of 0 makes the limit hard.
struct SoftJointLimitSpring {
    void Serialize(engine::Archive& ar);
    bool operator==(const SoftJointLimitSpring&) const = default;
    float spring = 0.0f;  // N/m or N·m/rad
    float damper = 0.0f;  // N·s/m or N·m·s/rad
};

struct JointDrive {
    void Serialize(engine::Archive& ar);
    bool operator==(const JointDrive&) const = default;
    float positionSpring = 0.0f;  // N/m or N·m/rad
    float positionDamper = 0.0f;  // N·s/m or N·m·s/rad
    float maximumForce = std::numeric_limits<float>::infinity();
};

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::QueriesHitTriggers() says (false unless changed)
    Ignore,
    Collide,
};

}  // namespace engine
