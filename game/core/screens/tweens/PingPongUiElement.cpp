/*
 * Runs a marker along one or both axes of a bar with one tween per axis, and starts again from the
 * completion callback of one of them. Each restart reads the bar size anew, so a resized bar is
 * followed from the next run on. Progress is worked out from the marker's position, not from the
 * tweens.
 */
#include "game/core/screens/tweens/PingPongUiElement.h"

#include "engine/tween/Tweens.h"

namespace Quorvin {

engine::Tween PingPongUiElement::MoveAxis(int axis, float from, float to) {
    engine::Ref<engine::ui::RectTransform> target = _target;
    auto set = [target, axis](float v) {
        engine::ui::RectTransform* t = target.Get();
        if (!t) return;
        // The position is read afresh and one component replaced, so the x and y tweens don't undo
        // each other.
        engine::Vector2 p = t->AnchoredPosition();
        p[axis] = v;
        t->SetAnchoredPosition(p);
    };
    set(from);
    return engine::Tweens::FromTo<float>(set, from, to, _duration).SetEase(_curve).SetLink(this);
}

void PingPongUiElement::StartMoving() {
    StopMoving();
    const engine::ui::RectTransform* root = _rootRect.Get();
    if (!_target || !root) return;
    // With a bar 200 wide and a _sizeOffset of 20 the marker runs from 10 to 190.
    const float half = _sizeOffset / 2.0f;
    const bool x = HasAxis(_axis, VectorAxis::X);
    const bool y = HasAxis(_axis, VectorAxis::Y);
    if (x) _tweenerX = MoveAxis(0, half, root->SizeDelta().x - half);
    if (y) _tweenerY = MoveAxis(1, half, root->SizeDelta().y - half);
    // One restart for both axes: from the y tween when there is one.
    engine::Tween& last = y ? _tweenerY : _tweenerX;
    if (x || y) last.OnComplete([this] { StartMoving(); });
}

void PingPongUiElement::StopMoving() {
    _tweenerX.Kill();
    _tweenerY.Kill();
}

float PingPongUiElement::Progress() const {
    const engine::ui::RectTransform* target = _target.Get();
    const engine::ui::RectTransform* root = _rootRect.Get();
    if (!target || !root) return 0.0f;
    const float half = _sizeOffset / 2.0f;
    int axis = -1;
    if (HasAxis(_axis, VectorAxis::X))
        axis = 0;
    else if (HasAxis(_axis, VectorAxis::Y))
        axis = 1;
    if (axis < 0) return 1.0f;
    // For a bar of 200 and an offset of 20 the span is 180, so a marker at 100 gives (100 - 10) /
    // 180 = 0.5. A span of 0 or less returns 0 before the division.
    const float span = root->SizeDelta()[axis] - _sizeOffset;
    if (span <= 0.0f) return 0.0f;
    return (target->AnchoredPosition()[axis] - half) / span;
}

void PingPongUiElement::Serialize(engine::Archive& ar) {
    ar.Field("_target", _target);
    ar.Field("_rootRect", _rootRect);
    ar.Field("_sizeOffset", _sizeOffset, 0.0f);
    ar.Field("_duration", _duration, 1.0f);
    ar.Field("_curve", _curve);
    ar.Field("_axis", _axis, VectorAxis::X);
}

}  // namespace Quorvin
