#pragma once
// A marker that runs across a bar along a curve and starts over when it arrives (a curve that
// rises and falls makes it go back and forth). Progress is 0 at the bar's start and 1 at its end.
#include "engine/base/AnimationCurve.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utils/VectorAxis.h"

namespace Quorvin {

class PingPongUiElement : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::RectTransform> _target;
    engine::Ref<engine::ui::RectTransform> _rootRect;
    float _sizeOffset = 0.0f;
    float _duration = 1.0f;  // seconds
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    VectorAxis _axis = VectorAxis::X;

    void StartMoving();
    void StopMoving();
    float Progress() const;
    bool IsMoving() const { return _tweenerX.IsActive() || _tweenerY.IsActive(); }

    void Serialize(engine::Archive& ar);
    void OnDestroy() override { StopMoving(); }

private:
    engine::Tween MoveAxis(int axis, float from, float to);

    engine::Tween _tweenerX;
    engine::Tween _tweenerY;
};

}  // namespace Quorvin
