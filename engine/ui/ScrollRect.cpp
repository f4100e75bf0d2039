/*
 * Scrolls by writing the content's position, judging it by two boxes in the view's local space:
 * viewBounds_ and contentBounds_. UpdateBounds refreshes both and must run before CalculateOffset
 * or the scrollbar code reads them. Input handlers move the content as events arrive; LateUpdate
 * then applies spring and inertia, raises the change event and stores the state that the next
 * frame is compared with. Scrollbars feed back through SetNormalizedPositionOnAxis. In the
 * per-axis arrays, 0 is horizontal and 1 vertical.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/data/Archive.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {
namespace {
// Slack in view units, so rounding errors at an edge do not count as overshoot and start the
// spring.
constexpr float kTolerance = 0.001f;
}  // namespace

// Without content the component counts as inactive, which turns drags, wheel input and SetDirty
// into no-ops.
bool ScrollRect::IsActive() const {
    return UIBehaviour::IsActive() && content_.Get() != nullptr;
}

RectTransform* ScrollRect::ViewRect() const {
    RectTransform* v = viewport_.Get();
    return v ? v : GetRectTransform();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    SetDirty();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    SetDirty();
}

void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility v) {
    visibility_[0] = v;
    SetDirty();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility v) {
    visibility_[1] = v;
    SetDirty();
}

void ScrollRect::SetScrollbar(int axis, Scrollbar* s) {
    // The old bar must be released while its token is still known, or it would go on scrolling
    // this view.
    if (Scrollbar* old = scrollbars_[axis].Get()) old->OnValueChanged().Unsubscribe(scrollbarTokens_[axis]);
    scrollbars_[axis] = s;
    scrollbarTokens_[axis] = 0;
    // While disabled, the bar is only stored. Its token stays 0, which tells OnEnable to
    // subscribe.
    if (s && IsActiveAndEnabled())
        scrollbarTokens_[axis] = s->OnValueChanged().Subscribe(
            this, [this, axis](float v) { SetNormalizedPositionOnAxis(v, axis); });
    SetDirty();
}

void ScrollRect::OnEnable() {
    // A nonzero token means SetScrollbar has already subscribed; a second subscription would apply
    // each bar change twice.
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* s = scrollbars_[axis].Get(); s && scrollbarTokens_[axis] == 0)
            scrollbarTokens_[axis] = s->OnValueChanged().Subscribe(
                this, [this, axis](float v) { SetNormalizedPositionOnAxis(v, axis); });
    LayoutRebuilder::RegisterCanvasElementForLayoutRebuild(this, this);
    SetDirty();
}

void ScrollRect::OnDisable() {
    LayoutRebuilder::UnRegisterCanvasElementForLayoutRebuild(this);
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* s = scrollbars_[axis].Get()) s->OnValueChanged().Unsubscribe(scrollbarTokens_[axis]);
        scrollbarTokens_[axis] = 0;
    }
    dragging_ = scrolling_ = false;
    // Makes the first scroll or LateUpdate after re-enabling wait for a fresh layout.
    hasRebuiltLayout_ = false;
    velocity_ = Vector2(0.0f);
    tracker_.Clear();
    // Marks the layout directly, because SetDirty would either return early or register the
    // element that was just unregistered.
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ScrollRect::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::RegisterCanvasElementForLayoutRebuild(this, this);
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    // The other passes are ignored: bounds are only worth measuring once layout has sized the
    // rects. The state recorded here becomes the baseline for LateUpdate's change test.
    if (executing != CanvasUpdate::PostLayout) return;
    UpdateBounds();
    UpdateScrollbars(Vector2(0.0f));
    UpdatePrevData();
    hasRebuiltLayout_ = true;
}

// Until the first Rebuild, the rects may not be laid out and the bounds would be meaningless. The
// second check prevents forcing a canvas update from inside a running rebuild.
void ScrollRect::EnsureLayoutHasRebuilt() {
    if (!hasRebuiltLayout_ && !LayoutRebuilder::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

// Maps an overshoot to a shorter visible stretch that nears viewSize but does not reach it, and
// keeps the sign. With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
// An empty view returns 0 instead of dividing by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // Stops a running glide before any drag has begun.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !IsActive()) return;
    // Cursor and content position are stored as a pair. OnDrag works from this start instead of
    // adding up steps, so the rubber band's shortening does not accumulate from event to event.
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, data.pressEventCamera,
                                                             pointerStartLocalCursor_);
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // velocity_ is kept, so LateUpdate can carry on the glide from the drag's speed.
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != InputButton::Left || !IsActive()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position,
                                                                  data.pressEventCamera, local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the offset is asked for the move still
    // to be made. Adding it puts the content exactly on the edge; the elastic branch then gives
    // back part of the overshoot. An overshoot of +100 in a view of 100 has offset -100 and ends
    // at about +35.5.
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Past the edge the content follows less and less (the rubber band).
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    HandleScroll(data);
}

void ScrollRect::HandleScroll(const PointerEventData& data) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1.0f;  // wheel up is positive, but moves the content down
    // A view that scrolls on one axis takes whichever wheel axis is stronger, so a sideways wheel
    // also moves a vertical list. A scrollDelta of (3, 1) becomes (3, -1) after the flip, and then
    // (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (data.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Only clamped views are corrected here. An elastic view may overshoot, and LateUpdate springs
    // it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    // SetContentAnchoredPosition is virtual and skips the refresh when nothing moved, so the
    // bounds are brought up to date here in either case.
    UpdateBounds();
}

// A disabled axis keeps its current coordinate, so callers can pass both axes without checking.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content_->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content_->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0.0f));
    // With no time elapsed the motion is skipped, which also avoids dividing by dt below. Changed
    // bounds are still reported.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
            Vector2 position = content_->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    // The spring aims at the edge, position plus offset, and starts from the
                    // current velocity, so a glide runs into it without a jolt. Wheel input in
                    // this frame triples the smoothing time, so the spring resists the wheel less.
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                       smoothTime, Mathf::Infinity, dt);
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowdown independent of frame rate. At
                    // 0.135, a speed of 1000 falls to 135 after one second, however many frames
                    // that takes. Below 1 unit per second it is cut to 0, since the decay alone
                    // would never quite end.
                    velocity_[axis] *= std::pow(decelerationRate_, dt);
                    if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            // The glide may have carried the content past an edge, so the new position is pulled
            // back before it is applied.
            if (movementType_ == MovementType::Clamped) {
                offset = CalculateOffset(position - content_->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // Blends towards the speed measured since the last recorded position, so one uneven
            // frame does not decide the glide after release. A dt of 0.02 takes a fifth of the
            // difference; from 0.1 upwards the measured speed replaces the old one.
            const Vector2 newVelocity = (content_->AnchoredPosition() - prevPosition_) / dt;
            velocity_ += (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
        }
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content_->AnchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged_.Raise(NormalizedPosition());
        // Recorded after the event, so a move that a listener makes through this class becomes
        // part of the baseline and does not raise the event again next frame.
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    // Wheel input counts for a single LateUpdate.
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->AnchoredPosition() : Vector2(0.0f);
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// Takes the content's extent in the view's space from all four corners, since under rotation any
// of them can be the outermost. Without content it returns a default Bounds.
Bounds ScrollRect::GetBounds() const {
    RectTransform* content = content_.Get();
    if (!content) return Bounds();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    const Matrix4x4 toView = ViewRect()->WorldToLocalMatrix();
    Vector3 mn(1e30f), mx(-1e30f);
    for (const Vector3& c : corners) {
        const Vector3 p = Vector3(toView * Vector4(c, 1.0f));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

void ScrollRect::UpdateBounds() {
    const Rect view = ViewRect()->GetRect();
    viewBounds_ = Bounds(Vector3(view.center(), 0.0f), Vector3(view.size(), 0.0f));
    contentBounds_ = GetBounds();
    if (!content_) return;
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector3 size = contentBounds_.size();
    Vector3 center = contentBounds_.center;
    const Vector2 pivot = content_->Pivot();
    const Vector3 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0.0f) {
            // Pads small content so that it has nothing to scroll. In a view from -50 to 50,
            // content of width 40 and pivot 0 at the left edge has its centre at -30. The excess
            // of 60 moves the centre by +30 to 0, and the padded box matches the view.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    contentBounds_ = Bounds(center, size);
}

// Reads the last measured bounds, so UpdateBounds must have run. With a view from 0 to 100 and
// content from 10 to 310, minOffset is -10 and the content has to move 10 left. Since UpdateBounds
// pads small content, a gap can open at one end of an axis but not at both. Disabled axes report
// 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn(contentBounds_.min()), mx(contentBounds_.max());
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.max().x - mx.x, minOffset = viewBounds_.min().x - mn.x;
        if (minOffset < -kTolerance)
            offset.x = minOffset;
        else if (maxOffset > kTolerance)
            offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.max().y - mx.y, minOffset = viewBounds_.min().y - mn.y;
        if (maxOffset > kTolerance)
            offset.y = maxOffset;
        else if (minOffset < -kTolerance)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    const float content = contentBounds_.size().x, view = viewBounds_.size().x;
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other. Otherwise, content of 300 starting 50 before a view of 100 gives 50 / 200 = 0.25.
    if (content <= view || Mathf::Approximately(content, view))
        return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    return (viewBounds_.min().x - contentBounds_.min().x) / (content - view);
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    const float content = contentBounds_.size().y, view = viewBounds_.size().y;
    if (content <= view || Mathf::Approximately(content, view))
        return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

// Inverts the normalized position: for 0.25 with 200 hidden, the content's lower edge belongs 50
// before the view's, and the local position shifts by the distance still missing. The value is not
// clamped, so one outside 0..1 places the content past an edge.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = content_->LocalPosition();
    const float target = local[axis] + contentMin - contentBounds_.min()[axis];
    // Tiny changes are ignored, so a scrollbar echoing the position back moves nothing.
    if (std::abs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        content_->SetLocalPosition(local);
        // Otherwise an earlier glide would carry the content away from the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

// The margin keeps a bar from appearing through rounding when content and view are equally long.
// Padded content has the view's size and so needs no bar.
bool ScrollRect::ScrollingNeeded(int axis) const {
    return contentBounds_.size()[axis] > viewBounds_.size()[axis] + 0.01f;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = scrollbars_[axis].Get();
        if (!bar) continue;
        const float content = contentBounds_.size()[axis];
        // The handle shows the visible share and shrinks while overstretched: view 100 and content
        // 400 give 0.25, or 0.2 with an offset of 20. Empty content fills the bar.
        const float size =
            content > 0.0f
                ? std::clamp((viewBounds_.size()[axis] - std::abs(offset[axis])) / content, 0.0f, 1.0f)
                : 1.0f;
        bar->SetSize(size);
        // Setting the value silently keeps the bar from calling back into
        // SetNormalizedPositionOnAxis and stopping the motion.
        bar->SetValueWithoutNotify(axis == 0 ? HorizontalNormalizedPosition() : VerticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = scrollbars_[axis].Get();
        if (!bar || visibility_[axis] == ScrollbarVisibility::Permanent) continue;
        const bool needed = ScrollingNeeded(axis);
        if (bar->GetGameObject()->ActiveSelf() != needed) bar->GetGameObject()->SetActive(needed);
    }
}

void ScrollRect::SetLayoutHorizontal() {
    tracker_.Clear();
    // With expanding visibility the viewport takes the room of a hidden scrollbar.
    RectTransform* view = viewport_.Get();
    if (!view) return;
    const bool expandH =
        visibility_[0] == ScrollbarVisibility::AutoHideAndExpandViewport && scrollbars_[0].Get();
    const bool expandV =
        visibility_[1] == ScrollbarVisibility::AutoHideAndExpandViewport && scrollbars_[1].Get();
    if (!expandH && !expandV) return;
    tracker_.Add(view, DrivenAnchorMinX | DrivenAnchorMinY | DrivenAnchorMaxX | DrivenAnchorMaxY |
                           DrivenSizeDeltaX | DrivenSizeDeltaY | DrivenAnchoredPositionX |
                           DrivenAnchoredPositionY);
    // The viewport is first stretched over its whole parent and the content laid out at that size.
    // Otherwise the inset left by the previous pass would influence whether a bar is needed now.
    view->SetPlacement(Vector2(0.0f), Vector2(1.0f), Vector2(0.0f), Vector2(0.0f));
    if (content_) LayoutRebuilder::ForceRebuildLayoutImmediate(content_.Get());
    UpdateBounds();
    Vector2 inset(0.0f);
    // The vertical bar costs width and the horizontal one height. A vertical bar 20 wide with
    // spacing 4 moves the viewport's right edge in by 24.
    if (expandV && ScrollingNeeded(1))
        if (auto* bar = scrollbars_[1]->GetRectTransform()) inset.x = bar->GetRect().width + spacing_[1];
    if (expandH && ScrollingNeeded(0))
        if (auto* bar = scrollbars_[0]->GetRectTransform()) inset.y = bar->GetRect().height + spacing_[0];
    // The viewport keeps its top-left corner and gives up room on the right and at the bottom.
    view->SetOffsetMin(Vector2(0.0f, inset.y));
    view->SetOffsetMax(Vector2(-inset.x, 0.0f));
}

void ScrollRect::SetLayoutVertical() {
    // SetLayoutHorizontal may have inset the viewport after its own measurement, so the bounds are
    // taken again.
    UpdateBounds();
}

}  // namespace engine::ui

namespace engine::ui {

void ScrollRect::Serialize(Archive& ar) {
    ar.Field("_content", content_);
    ar.Field("_viewport", viewport_);
    ar.Field("_horizontal", horizontal_, true);
    ar.Field("_vertical", vertical_, true);
    ar.Field("_movementType", movementType_, MovementType::Elastic);
    ar.Field("_elasticity", elasticity_, 0.1f);
    ar.Field("_inertia", inertia_, true);
    ar.Field("_decelerationRate", decelerationRate_, 0.135f);
    ar.Field("_scrollSensitivity", scrollSensitivity_, 1.0f);
    // Scrollbars are set through SetScrollbar, which follows their value.
    Ref<Scrollbar> bars[2] = {scrollbars_[0], scrollbars_[1]};
    ar.Field("_horizontalScrollbar", bars[0]);
    ar.Field("_verticalScrollbar", bars[1]);
    ar.Field("_horizontalScrollbarVisibility", visibility_[0], ScrollbarVisibility::Permanent);
    ar.Field("_verticalScrollbarVisibility", visibility_[1], ScrollbarVisibility::Permanent);
    ar.Field("_horizontalScrollbarSpacing", spacing_[0], 0.0f);
    ar.Field("_verticalScrollbarSpacing", spacing_[1], 0.0f);
    // When reading, the copies hold the loaded bars. Passing only changed ones to SetScrollbar
    // moves the subscription from the old bar to the new one.
    if (ar.IsReading())
        for (int axis = 0; axis < 2; ++axis)
            if (bars[axis].Get() != scrollbars_[axis].Get()) SetScrollbar(axis, bars[axis].Get());
}

void ScrollRect::OnAfterLoad() {
    // Loading writes most fields without their setters, so the layout is marked here.
    SetDirty();
}

}  // namespace engine::ui
