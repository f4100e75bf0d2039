#pragma once
// Press-feedback vectors: one tween target with its duration and ease curve, and the settings
// asset holding the press (down) and release (up) pair.
#include "engine/assets/ScriptableObject.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"

namespace Quorvin {

struct DynamicVectorInfo {
    float Duration = 0.1f;  // seconds
    engine::Vector3 TargetVector{1.0f};
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Serialize(engine::Archive& ar) {
        ar.Field("Duration", Duration, 0.1f);
        ar.Field("TargetVector", TargetVector);
        ar.Field("Curve", Curve);
    }
};

class VectorDynamicsSettings : public engine::ScriptableObject {
public:
    DynamicVectorInfo DownDynamicVectorInfo;
    DynamicVectorInfo UpDynamicVectorInfo;

    void Serialize(engine::Archive& ar) override {
        ar.Field("DownDynamicVectorInfo", DownDynamicVectorInfo);
        ar.Field("UpDynamicVectorInfo", UpDynamicVectorInfo);
    }
};

}  // namespace Quorvin
