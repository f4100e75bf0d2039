/*
 * Holds the state a scrollbar keeps between pointer events and offers two ways to change its
 * value, with or without the event. Axis and Reverse reduce the four directions to a coordinate
 * index and a flip, which the placing, paging and dragging code share. Changes to the rectangle's
 * dimensions run the same placing code as the setters.
 */
#pragma once
// Scrollbar: a handle of relative `size` sliding along its container; `value` 0..1 is the
// handle's position. Dragging moves the handle; pressing beside it pages towards the pointer.
// numberOfSteps > 1 snaps the value to that many positions.
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    // Found by argument-dependent lookup; the parameter only selects the enum type. The table is
    // static, so the returned span stays valid after the call.
    friend std::span<const engine::EnumName<Direction>> EnumNames(Direction) {
        static constexpr engine::EnumName<Direction> names[] = {{Direction::LeftToRight, "LeftToRight"},
                                                                {Direction::RightToLeft, "RightToLeft"},
                                                                {Direction::BottomToTop, "BottomToTop"},
                                                                {Direction::TopToBottom, "TopToBottom"}};
        return names;
    }

    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    // The clamped and snapped value, which can differ from the raw value_ that is stored.
    float Value() const;
    void SetValue(float v) { Set(v, true); }
    // Still moves the handle; only the event is left out.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    void SetSize(float s);
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Turns the drag threshold off for this pointer, so a small movement is enough to start
    // sliding.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    // Index into a Vector2: 0 for the horizontal directions, 1 for the vertical ones.
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True where value 0 lies at the high end of the axis, the right or the top.
    bool Reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    bool MayDrag(const PointerEventData& data) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    // Fraction of the container the handle covers; SetSize keeps it within 0 to 1.
    float size_ = 0.2f;
    int steps_ = 0;
    // Grab point relative to the handle's centre, set by OnBeginDrag.
    Vector2 offset_{0.0f};
    Event<float> onValueChanged_;
};

}  // namespace engine::ui
