/*
 * Holds the range, the current value and the optional fill and handle of a slider. The value is
 * kept in the units of the range, and its 0 to 1 position is computed on demand, so changing a
 * limit moves the visuals even when the value stays. The private helpers turn the direction into
 * an axis and a flip that drawing and dragging share.
 */
#pragma once
// Slider: a value between a minimum and a maximum shown by a fill rect and a handle rect, set
// by pressing or dragging along its direction. A filled image as the fill shows the value by
// its fill amount instead of by stretching.
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    // The argument only picks the overload by its type. The names sit in static storage, so the
    // span may be kept by the caller.
    friend std::span<const engine::EnumName<Direction>> EnumNames(Direction) {
        static constexpr engine::EnumName<Direction> names[] = {{Direction::LeftToRight, "LeftToRight"},
                                                                {Direction::RightToLeft, "RightToLeft"},
                                                                {Direction::BottomToTop, "BottomToTop"},
                                                                {Direction::TopToBottom, "TopToBottom"}};
        return names;
    }

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    // Turning this on rounds the current value and raises the event if that changes it.
    void SetWholeNumbers(bool v);
    float Value() const;
    void SetValue(float v) { Set(v, true); }
    // Clamps and redraws like SetValue, but tells no listener.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    // Takes a position from 0 to 1; one outside that ends at the nearer limit, as the result is
    // clamped to the range.
    void SetNormalizedValue(float v);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Without the threshold even a slight movement after the press counts as a drag.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    // Selects the Vector2 component that the value moves along, x for 0 and y for 1.
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // Flips the position, so 0.25 is shown at 0.75 along the axis.
    bool Reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    bool MayDrag(const PointerEventData& data) const;
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    // May exceed maxValue_, in which case the value falls along the direction.
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // Where the handle was grabbed, in its own local space; zero after a press on the track.
    Vector2 offset_{0.0f};
    Event<float> onValueChanged_;
};

}  // namespace engine::ui
