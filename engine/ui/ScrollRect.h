#pragma once
// ScrollRect: moves a content rectangle inside a viewport by dragging and by the scroll wheel.
// Elastic views stretch past the content's edges with a rubber band and spring back (critically
// damped over `elasticity` seconds); clamped views stop at the edges; unrestricted ones do not
// care. After a drag the content glides on with inertia, slowing by `decelerationRate` per
// second. Scrollbars follow the position and move it; normalized positions run 0..1 (0 = left /
// bottom). Movement uses real time, so it works at time scale 0.
//
// The drag handlers are virtual so a derived view can, for instance, lock a drag to the pointer
// that began it; the state they use is protected.
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    friend std::span<const engine::EnumName<MovementType>> EnumNames(MovementType) {
        static constexpr engine::EnumName<MovementType> names[] = {
            {MovementType::Unrestricted, "Unrestricted"},
            {MovementType::Elastic, "Elastic"},
            {MovementType::Clamped, "Clamped"}};
        return names;
    }
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    friend std::span<const engine::EnumName<ScrollbarVisibility>> EnumNames(ScrollbarVisibility) {
        static constexpr engine::EnumName<ScrollbarVisibility> names[] = {
            {ScrollbarVisibility::Permanent, "Permanent"},
            {ScrollbarVisibility::AutoHide, "AutoHide"},
            {ScrollbarVisibility::AutoHideAndExpandViewport, "AutoHideAndExpandViewport"}};
        return names;
    }

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    float Elasticity() const { return elasticity_; }  // seconds
    void SetElasticity(float v) { elasticity_ = v; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float DecelerationRate() const { return decelerationRate_; }  // velocity kept per second, 0..1
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
    // The rectangle the content is seen through (this object when unset).
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform* ViewRect() const;
    Scrollbar* HorizontalScrollbar() const { return scrollbars_[0].Get(); }
    void SetHorizontalScrollbar(Scrollbar* s) { SetScrollbar(0, s); }
    Scrollbar* VerticalScrollbar() const { return scrollbars_[1].Get(); }
    void SetVerticalScrollbar(Scrollbar* s) { SetScrollbar(1, s); }
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return visibility_[0]; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v);
    ScrollbarVisibility VerticalScrollbarVisibility() const { return visibility_[1]; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v);
    float HorizontalScrollbarSpacing() const { return spacing_[0]; }
    void SetHorizontalScrollbarSpacing(float v) {
        spacing_[0] = v;
        SetDirty();
    }
    float VerticalScrollbarSpacing() const { return spacing_[1]; }
    void SetVerticalScrollbarSpacing(float v) {
        spacing_[1] = v;
        SetDirty();
    }
    // Raised with the normalized position whenever the content or the bounds changed.
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    Vector2 Velocity() const { return velocity_; }  // units per second
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    bool Dragging() const { return dragging_; }
    // Content and view bounds (in the view's local space) at the last bounds update.
    const Bounds& ContentBounds() const { return contentBounds_; }
    const Bounds& ViewBounds() const { return viewBounds_; }

    bool IsActive() const override;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void Rebuild(CanvasUpdate executing) override;
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    int LayoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPositionOnAxis(float value, int axis);
    // The stock wheel handling (OnScroll calls it).
    void HandleScroll(const PointerEventData& data);
    virtual void UpdatePrevData();
    void UpdateBounds();
    // How far the content must move (after moving by delta) to lie within the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);
    void EnsureLayoutHasRebuilt();
    void SetDirty();
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 pointerStartLocalCursor_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    Bounds contentBounds_;
    Bounds viewBounds_;
    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 prevPosition_{0.0f};
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasRebuiltLayout_ = false;

private:
    Bounds GetBounds() const;
    void SetScrollbar(int axis, Scrollbar* s);
    void UpdateScrollbarVisibility();
    bool ScrollingNeeded(int axis) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> scrollbars_[2];
    EventToken scrollbarTokens_[2] = {0, 0};
    ScrollbarVisibility visibility_[2] = {ScrollbarVisibility::Permanent, ScrollbarVisibility::Permanent};
    float spacing_[2] = {0.0f, 0.0f};
    DrivenRectTransformTracker tracker_;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine::ui
