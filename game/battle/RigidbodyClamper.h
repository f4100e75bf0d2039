#pragma once
// Caps a body's speed and spin every physics step: each Velocity entry scales the velocity down
// to its maximum when it is faster, each AngularVelocity entry the angular velocity. The first
// AngularVelocity entry also becomes the body's maximum angular velocity when the component is
// made. Without a body the component switches itself off.
#include <span>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/data/EnumNames.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"

namespace Quorvin {

enum class ClampType : int { None = 0, Velocity = 1, AngularVelocity = 2 };

inline std::span<const engine::EnumName<ClampType>> EnumNames(ClampType) {
    static constexpr engine::EnumName<ClampType> names[] = {
        {ClampType::None, "None"}, {ClampType::Velocity, "Velocity"}, {ClampType::AngularVelocity, "AngularVelocity"}};
    return names;
}

struct ClampInfo {
    ClampType Type = ClampType::None;
    float MaxValue = 0.0f;  // units per second (radians per second for spin)

    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, ClampType::None);
        ar.Field("MaxValue", MaxValue, 0.0f);
    }
};

class RigidbodyClamper : public engine::MonoBehaviour {
public:
    void Awake() override;
    void FixedUpdate() override;

    void SetClampVelocity(float value) { SetClampValue(value, ClampType::Velocity); }
    void SetClampAngularVelocity(float value) { SetClampValue(value, ClampType::AngularVelocity); }
    // The maximum of every entry of that type.
    void SetClampValue(float value, ClampType type);

    void Serialize(engine::Archive& ar) {
        ar.Field("_clampInfos", _clampInfos);
        ar.Field("_rigidbody", _rigidbody);
    }

    std::vector<ClampInfo> _clampInfos;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace Quorvin
