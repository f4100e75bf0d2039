/*
 * Maps a value in a range to a 0 to 1 position for the fill and the handle, and maps pointer
 * positions back to values. Setters and drags pass through Set, which clamps, redraws and then
 * notifies. Enabling and loading clamp silently instead. A press either records where the handle
 * was grabbed or moves the value at once, and later drags subtract that grab point.
 */
#include "engine/ui/Slider.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Needed as well as Set, which returns early when the value stays the same: value 5 in 0 to 10
    // sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The minimum may be larger than the maximum; sorting them first matters because std::clamp is
    // undefined when its low bound exceeds the high one.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = std::clamp(v, lo, hi);
    if (wholeNumbers_) c = std::round(c);
    return c;
}

float Slider::Value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as position 0.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    // Also works for a falling range: from 10 down to 0, value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue_ + (maxValue_ - minValue_) * v);
}

void Slider::Set(float v, bool sendCallback) {
    const float c = ClampValue(v);
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    // Raised last, so listeners see the stored value and the updated visuals.
    if (sendCallback) onValueChanged_.Raise(c);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 amin(0.0f), amax(1.0f);
        auto* image = fill->GetGameObject()->GetComponent<Image>();
        // A filled image keeps its full rectangle, with anchors 0 to 1, and only its fill amount
        // changes. Other fills are stretched: at 0.25 the upper anchor is 0.25, or the lower one
        // is 0.75 when reversed.
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (Reverse()) {
            amin[axis] = 1.0f - n;
        } else {
            amax[axis] = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 amin(0.0f), amax(1.0f);
        // Equal anchors pin the handle to a point on this axis, while it stretches across the
        // other.
        amin[axis] = amax[axis] = Reverse() ? 1.0f - n : n;
        handle->SetAnchors(amin, amax);
    }
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return IsActive() && IsInteractable() && data.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* fill = fillRect_.Get();
    // The handle's parent is the track; the fill's parent serves only when there is no handle.
    RectTransform* clickRect = handle ? handle->ParentRect() : fill ? fill->ParentRect() : nullptr;
    if (!clickRect) return;
    const int axis = Axis();
    const Rect r = clickRect->GetRect();
    if (r.size()[axis] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, data.position,
                                                                  data.pressEventCamera, local))
        return;
    // Measures from the rectangle's corner. On a 200 wide track with no offset, 50 from the corner
    // gives 0.25, which is 2.5 in a range of 0 to 10.
    local -= r.position();
    const float v = std::clamp((local - offset_)[axis] / r.size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    Selectable::OnPointerDown(data);
    // Reset on each accepted press, or a press on the track would be shifted by an earlier grab.
    offset_ = Vector2(0.0f);
    RectTransform* handle = handleRect_.Get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, data.position, data.enterEventCamera)) {
        // Grabbing the handle keeps it where it was grabbed instead of jumping to the pointer.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position,
                                                                     data.pressEventCamera, local))
            offset_ = local;
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each drag event, so disabling the slider in mid-drag stops further changes.
    if (!MayDrag(data)) return;
    UpdateDrag(data);
}

}  // namespace engine::ui

namespace engine::ui {

void Slider::Serialize(Archive& ar) {
    Selectable::Serialize(ar);
    ar.Field("_fillRect", fillRect_);
    ar.Field("_handleRect", handleRect_);
    ar.Field("_direction", direction_, Direction::LeftToRight);
    ar.Field("_minValue", minValue_, 0.0f);
    ar.Field("_maxValue", maxValue_, 1.0f);
    ar.Field("_wholeNumbers", wholeNumbers_, false);
    ar.Field("_value", value_, 0.0f);
}

void Slider::OnAfterLoad() {
    Selectable::OnAfterLoad();
    if (!IsActive()) return;  // OnEnable clamps the value and places fill and handle
    // Writes the field directly, so correcting a loaded value raises no event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace engine::ui
