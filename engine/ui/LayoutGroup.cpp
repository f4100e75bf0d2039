/*
 * Collects the children that take part in a layout and turns offsets from the group's top-left
 * into anchors and positions. CalculateLayoutInputHorizontal must run first in a pass, because it
 * refills rectChildren_ and drops the old claims in tracker_. Derived groups then report totals
 * through SetLayoutInputForAxis and place children with the SetChildAlongAxis family. Axis 0 is
 * horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/Archive.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui {
namespace {
bool Ignored(const GameObject* g) {
    // The kind bits are tested first, so an object without an ignorer skips the component walk.
    // One enabled ignorer that says yes is enough; disabled ones do not count.
    if (!(detail::UIKinds(g) & detail::kKindLayoutIgnorer)) return false;
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& e : detail::UIComponents(g, scratch))
        if ((e.kinds & detail::kKindLayoutIgnorer) && e.component->IsActiveAndEnabled() &&
            e.ignorer->IgnoreLayout())
            return true;
    return false;
}
}  // namespace

void LayoutGroup::SetPadding(const RectOffset& p) {
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    SetProperty(childAlignment_, a);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // These are raw pointers, so the list is rebuilt on each horizontal calculation and should not
    // be kept across changes to the children.
    rectChildren_.clear();
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    for (int i = 0; i < rt->ChildCount(); ++i) {
        auto* child = AsRectTransform(rt->GetChild(i));
        if (!child || !child->GetGameObject()->ActiveInHierarchy() || Ignored(child->GetGameObject()))
            continue;
        rectChildren_.push_back(child);
    }
    // Placement adds the claims again, so a child that has left the layout does not stay marked as
    // driven.
    tracker_.Clear();
}

void LayoutGroup::OnDisable() {
    tracker_.Clear();
    // Marks directly, since SetDirty does nothing once the group is inactive.
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (IsActive()) SetDirty();
}

void LayoutGroup::SetDirty() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsActive()) return;
    // During the layout pass a change of our size came from the pass itself; look again next
    // frame in case a parent that is not a layout group resized us.
    if (LayoutRebuilder::IsRebuildingLayout())
        LayoutRebuilder::MarkLayoutForRebuildNextFrame(rt);
    else
        LayoutRebuilder::MarkLayoutForRebuild(rt);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // With width 200, padding 10 left and 20 right and content 100, required is 130 and surplus
    // 70; centred content starts at 10 + 35 = 45. Content that is too large gives a negative
    // surplus: at width 100 the centred start is 10 - 15 = -5.
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = GetRectTransform()->GetRect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

// Keeps the child's own size. The scale only enters the pivot offset; it is not applied to the
// child.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scale) {
    if (!child) return;
    tracker_.Add(child, axis == 0 ? (DrivenAnchoredPositionX | DrivenAnchorMinX | DrivenAnchorMaxX)
                                  : (DrivenAnchoredPositionY | DrivenAnchorMinY | DrivenAnchorMaxY));
    // Anchored at the group's top-left corner on that axis.
    Vector2 amin = child->AnchorMin(), amax = child->AnchorMax();
    // With both anchors on one point, SizeDelta is the child's actual size on this axis, which the
    // formula below relies on. The top is 1 because y grows upwards.
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 ap = child->AnchoredPosition();
    const float size = child->SizeDelta()[axis];
    // The position refers to the pivot, not the edge. For pos 10, size 40, pivot 0.5 and scale 1,
    // x is 10 + 20 = 30 and y is -10 - 20 = -30.
    ap[axis] = axis == 0 ? pos + size * child->Pivot()[axis] * scale
                         : -pos - size * (1.0f - child->Pivot()[axis]) * scale;
    child->SetPlacement(amin, amax, ap, child->SizeDelta());
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size,
                                             float scale) {
    if (!child) return;
    tracker_.Add(child,
                 axis == 0
                     ? (DrivenAnchoredPositionX | DrivenAnchorMinX | DrivenAnchorMaxX | DrivenSizeDeltaX)
                     : (DrivenAnchoredPositionY | DrivenAnchorMinY | DrivenAnchorMaxY | DrivenSizeDeltaY));
    Vector2 amin = child->AnchorMin(), amax = child->AnchorMax();
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 sd = child->SizeDelta();
    // This overload also sets the size, which is why it claims SizeDelta above; the other axis
    // keeps its current values.
    sd[axis] = size;
    Vector2 ap = child->AnchoredPosition();
    ap[axis] = axis == 0 ? pos + size * child->Pivot()[axis] * scale
                         : -pos - size * (1.0f - child->Pivot()[axis]) * scale;
    child->SetPlacement(amin, amax, ap, sd);
}

}  // namespace engine::ui

namespace engine::ui {

void RectOffset::Serialize(Archive& ar) {
    ar.Field("_left", left, 0);
    ar.Field("_right", right, 0);
    ar.Field("_top", top, 0);
    ar.Field("_bottom", bottom, 0);
}

// Only settings are stored; the child list and totals are worked out again by the layout pass.
void LayoutGroup::Serialize(Archive& ar) {
    ar.Field("_padding", padding_);
    ar.Field("_childAlignment", childAlignment_, TextAnchor::UpperLeft);
}

}  // namespace engine::ui
