/*
 * Computes sizes and positions for children set in a row or a column, with one body of code
 * serving both. CalcAlongAxis gathers the group's minimum, preferred and flexible totals for an
 * axis, and SetChildrenAlongAxis reads those totals back to divide up the real size. The totals
 * for an axis must therefore be calculated before its children are placed. Both get each child's
 * sizes from GetChildSizes, so measuring and placing follow the same rules.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Without size control the child's own size delta serves as both minimum and preferred, so it
// neither shrinks nor grows. Forced expansion lifts flexible to at least 1 but keeps a larger
// value, and it applies to uncontrolled children too: they get a wider slot, not a new size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!control_[axis]) {
        min = child->SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding =
        axis == 0 ? static_cast<float>(Padding().Horizontal()) : static_cast<float>(Padding().Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // Across the main axis sizes do not add up; the largest child decides.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (scale_[axis]) {
            const float s = child->LocalScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Padding is added to each candidate, as the total already includes it: padding 10
            // with children of 50 and 80 gives 90.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop adds a gap after every child, so the last is removed: padding 20, three
        // children of 50 and gaps of 10 give 20 + 180 - 10 = 190. An empty group has no gap to
        // remove.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform()->GetRect().size()[axis];
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    const float innerSize = size - (axis == 0 ? static_cast<float>(Padding().Horizontal())
                                              : static_cast<float>(Padding().Vertical()));
    // Works on a copy, so the reversal below leaves the group's own child order alone.
    std::vector<RectTransform*> children = RectChildren();
    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            const float scale = scale_[axis] ? child->LocalScale()[axis] : 1.0f;
            // With an inner size of 200, minimum 50 and preferred 120, an inflexible child gets
            // 120 and a flexible one 200. A minimum above the inner size wins, and the child then
            // overflows.
            const float required = std::clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (control_[axis]) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned inside its slot: slot 200, child 120 and
                // alignment 0.5 shift it by 40.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? static_cast<float>(Padding().left) : static_cast<float>(Padding().top);
    float flexibleMultiplier = 0.0f;
    // Room beyond the preferred total goes to flexible children by weight: a surplus of 90 over
    // weights 1 and 2 gives 30 and 60. If nothing is flexible, the whole block is shifted by the
    // alignment instead.
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(
                axis, TotalPreferredSize(axis) - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        else
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Finds how far every child moves from minimum to preferred: totals of 100 and 300 in a size
    // of 200 give 0.5, so a child of 40 to 80 gets 60. Below the total minimum it stays 0 and
    // children overflow. The test avoids dividing by zero.
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)),
                                0.0f, 1.0f);
    if (reverse_) std::reverse(children.begin(), children.end());
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float scale = scale_[axis] ? child->LocalScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the scaling in CalcAlongAxis, while the gap is not
        // scaled: size 100 at scale 0.5 with a gap of 10 moves on by 60.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine::ui

namespace engine::ui {

// In each pair of flags, index 0 is width and index 1 is height, the same numbering as the axis
// argument.
void HorizontalOrVerticalLayoutGroup::Serialize(Archive& ar) {
    LayoutGroup::Serialize(ar);
    ar.Field("_spacing", spacing_, 0.0f);
    ar.Field("_childForceExpandWidth", forceExpand_[0], true);
    ar.Field("_childForceExpandHeight", forceExpand_[1], true);
    ar.Field("_childControlWidth", control_[0], true);
    ar.Field("_childControlHeight", control_[1], true);
    ar.Field("_childScaleWidth", scale_[0], false);
    ar.Field("_childScaleHeight", scale_[1], false);
    ar.Field("_reverseArrangement", reverse_, false);
}

}  // namespace engine::ui
