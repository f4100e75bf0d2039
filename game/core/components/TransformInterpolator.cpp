/*
 * Blends each target's local pose from the last recorded one towards whatever other code has set
 * by LateUpdate. Targets come from the saved data or from Refresh; Interpolate does not gather
 * them, it only records their poses and starts the countdown. The pose and target lists are
 * matched by index.
 */
#include "game/core/components/TransformInterpolator.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace Quorvin {

void TransformInterpolator::Awake() {
    SetEnabled(false);
}

void TransformInterpolator::Refresh() {
    _targetTransforms.clear();
    if (!_shouldInterpolateChildTransforms) {
        _targetTransforms.emplace_back(GetTransform());
        return;
    }
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        // An inactive object ends the walk for its whole subtree; if this object is inactive, the
        // list stays empty.
        if (!t->GetGameObject()->ActiveInHierarchy()) return;
        _targetTransforms.emplace_back(t);
        for (int i = 0; i < t->ChildCount(); ++i)
            walk(t->GetChild(i));
    };
    walk(GetTransform());
}

void TransformInterpolator::Interpolate(float minTime) {
    _time = minTime;
    SetEnabled(true);
    // Starting from the current poses keeps the first blend from pulling towards those of an
    // earlier window.
    Record();
}

void TransformInterpolator::Record() {
    _positions.assign(_targetTransforms.size(), engine::Vector3(0.0f));
    _rotations.assign(_targetTransforms.size(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t i = 0; i < _targetTransforms.size(); ++i)
        if (engine::Transform* t = _targetTransforms[i].Get()) {
            _positions[i] = t->LocalPosition();
            _rotations[i] = t->LocalRotation();
        }
}

void TransformInterpolator::LateUpdate() {
    _time -= engine::Time::DeltaTime();
    const float positionFactor = std::clamp(_interpolatePositionFactor, 0.0f, 1.0f);
    const float rotationFactor = std::clamp(_interpolateRotationFactor, 0.0f, 1.0f);
    // Refresh may change the target count during a window, while the recorded poses keep their old
    // count until the next Record.
    for (std::size_t i = 0; i < _targetTransforms.size() && i < _positions.size(); ++i) {
        engine::Transform* t = _targetTransforms[i].Get();
        if (!t) continue;
        // With factor 0.25, a recorded 0 and a new value of 8 give 2; if other code sets 8 again
        // next frame, the result is 3.5.
        t->SetLocalPosition(glm::mix(_positions[i], t->LocalPosition(), positionFactor));
        t->SetLocalRotation(glm::slerp(_rotations[i], t->LocalRotation(), rotationFactor));
        _positions[i] = t->LocalPosition();
        _rotations[i] = t->LocalRotation();
    }
    // Checked after the blend, so the frame that ends the window is still smoothed.
    if (_time < 0.0f) SetEnabled(false);
}

}  // namespace Quorvin
