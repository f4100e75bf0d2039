#pragma once
// LayoutGroup: base of the groups that size and place their children. It reports the total
// sizes of its children as its own layout sizes and drives the children's rectangles (anchored
// at the group's top-left). Children that are inactive or ignore layout are left alone.
#include <vector>

#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    // The fields of every layout group; derived groups call it from their own Serialize.
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() { SetDirty(); }
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    int LayoutPriority() const override { return 0; }

    // The children taking part, as found by the last horizontal calculation.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetDirty(); }

protected:
    // 0, 0.5 or 1 along the axis (vertical counts from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Offset from the group's top/left edge that places content of that size by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Places a child along an axis from the group's top/left edge, optionally sizing it.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scale);
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size, float scale);
    void SetDirty();
    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    DrivenRectTransformTracker tracker_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine::ui
