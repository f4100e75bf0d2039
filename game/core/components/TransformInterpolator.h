#pragma once
// Smooths sudden pose changes for a while: once Interpolate starts a window, every change other
// code makes to the targets' local poses is followed only by the factor's share per frame
// (factor 1: no smoothing). It is off until asked and switches itself off when the window ends.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"

namespace Quorvin {

class TransformInterpolator : public engine::MonoBehaviour {
public:
    void Interpolate() { Interpolate(_defaultInterpolateTime); }
    // A window of `minTime` game seconds.
    void Interpolate(float minTime);
    void Disable() { SetEnabled(false); }
    // The targets: this transform, or every active transform of its hierarchy (itself first).
    void Refresh();

    const std::vector<engine::Ref<engine::Transform>>& Targets() const { return _targetTransforms; }
    float TimeLeft() const { return _time; }

    void Awake() override;
    void LateUpdate() override;

    void Serialize(engine::Archive& ar) {
        ar.Field("_defaultInterpolateTime", _defaultInterpolateTime, 1.0f);
        ar.Field("_shouldInterpolateChildTransforms", _shouldInterpolateChildTransforms, true);
        ar.Field("_interpolatePositionFactor", _interpolatePositionFactor, 1.0f);
        ar.Field("_interpolateRotationFactor", _interpolateRotationFactor, 1.0f);
        ar.Field("_targetTransforms", _targetTransforms);
    }

    float _defaultInterpolateTime = 1.0f;
    bool _shouldInterpolateChildTransforms = true;
    float _interpolatePositionFactor = 1.0f;
    float _interpolateRotationFactor = 1.0f;

private:
    void Record();

    std::vector<engine::Ref<engine::Transform>> _targetTransforms;
    std::vector<engine::Vector3> _positions;
    std::vector<engine::Quaternion> _rotations;
    float _time = 0.0f;
};

}  // namespace Quorvin
