/*
 * Turns pointer presses and drags into a value from 0 to 1 and places the handle by setting its
 * anchors. Value changes go through Set, which moves the handle before it raises the event.
 * OnBeginDrag stores the grab point in offset_, and UpdateDrag reads it on the drags that follow.
 * Without a handle the value can still be set from code, but presses and drags leave it alone.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

// Resizing keeps the value and raises no event, yet it can move the handle, whose travel is 1
// minus the size.
void Scrollbar::SetSize(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == size_) return;
    size_ = s;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    // Negative counts become 0; both 0 and 1 leave the value unsnapped, because Value snaps only
    // above 1.
    steps_ = std::max(0, n);
    Set(value_, true);
    UpdateVisuals();
}

float Scrollbar::Value() const {
    float v = std::clamp(value_, 0.0f, 1.0f);
    // N positions have N - 1 gaps: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. The test above
    // 1 also keeps the divisor from being zero.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool sendCallback) {
    const float old = Value();
    value_ = std::clamp(v, 0.0f, 1.0f);
    // Compares snapped values, so with 5 steps a move from 0.5 to 0.6 is stored but neither
    // redraws nor notifies.
    if (Value() == old) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Raise(Value());
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle can travel only the part it does not cover. With value 0.25 and size 0.2 the
    // movement is 0.2, giving anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Value() * (1.0f - size_);
    Vector2 amin(0.0f), amax(1.0f);
    if (Reverse()) {
        amin[axis] = 1.0f - movement - size_;
        amax[axis] = 1.0f - movement;
    } else {
        amin[axis] = movement;
        amax[axis] = movement + size_;
    }
    handle->SetAnchors(amin, amax);
}

bool Scrollbar::MayDrag(const PointerEventData& data) const {
    return IsActive() && IsInteractable() && data.button == InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* container = handle ? handle->ParentRect() : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, data.position,
                                                                  data.pressEventCamera, local))
        return;
    // For a 200 wide container, size 0.2 and a 40 wide handle with no size delta, a pointer 100
    // from the corner puts the handle's corner at 80. Of the remaining 160 that is 0.5.
    const int axis = Axis();
    const Rect r = container->GetRect();
    // Where the handle's lower corner would be for the pointer, from the container's corner.
    const Vector2 corner =
        local - offset_ - r.position() - (handle->GetRect().size() - handle->SizeDelta()) * 0.5f;
    const float remaining = r.size()[axis] * (1.0f - size_);
    // At size 1 the handle fills the container, so there is no travel to divide by.
    if (remaining <= 0.0f) return;
    const float v = std::clamp(corner[axis] / remaining, 0.0f, 1.0f);
    SetValue(Reverse() ? 1.0f - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    Selectable::OnPointerDown(data);
    RectTransform* handle = handleRect_.Get();
    if (!handle ||
        RectTransformUtility::RectangleContainsScreenPoint(handle, data.position, data.pressEventCamera))
        return;
    // Beside the handle: one page towards the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position,
                                                                  data.pressEventCamera, local))
        return;
    const int axis = Axis();
    const float side = local[axis] < handle->GetRect().center()[axis] ? -1.0f : 1.0f;
    // A zero size would make a page of nothing, so a tenth is used instead.
    const float step = size_ > 0.0f ? size_ : 0.1f;
    // Reversed directions flip the sign so the handle still moves towards the pointer: from 0.5
    // with size 0.2, a press on the right gives 0.7 left to right, but 0.3 right to left.
    SetValue(Value() + side * step * (Reverse() ? -1.0f : 1.0f));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    if (!MayDrag(data)) return;
    // Cleared first, so a drag that began beside the handle centres it on the pointer and does not
    // reuse an earlier grab point.
    offset_ = Vector2(0.0f);
    RectTransform* handle = handleRect_.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.pressPosition,
                                                                     data.pressEventCamera)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.pressPosition,
                                                                     data.pressEventCamera, local))
            offset_ = local - handle->GetRect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!MayDrag(data)) return;
    UpdateDrag(data);
}

}  // namespace engine::ui

namespace engine::ui {

void Scrollbar::Serialize(Archive& ar) {
    Selectable::Serialize(ar);
    ar.Field("_handleRect", handleRect_);
    ar.Field("_direction", direction_, Direction::LeftToRight);
    ar.Field("_value", value_, 0.0f);
    ar.Field("_size", size_, 0.2f);
    ar.Field("_numberOfSteps", steps_, 0);
}

void Scrollbar::OnAfterLoad() {
    Selectable::OnAfterLoad();
    if (IsActive()) UpdateVisuals();
}

}  // namespace engine::ui
