#pragma once
// Row and column layouts. Along the main axis children follow one another with `spacing`;
// their sizes go from minimum towards preferred as room allows, and leftover room is shared by
// flexible size. Across the axis each child takes the group's inner size (within its minimum
// and preferred, or all of it when flexible). With childControl off a child keeps its own size
// and is only placed; childForceExpand makes every child at least flexible 1.
#include "engine/ui/LayoutGroup.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Serialize(engine::Archive& ar);
    float Spacing() const { return spacing_; }
    void SetSpacing(float v) { SetProperty(spacing_, v); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { SetProperty(forceExpand_[0], v); }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { SetProperty(forceExpand_[1], v); }
    bool ChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { SetProperty(control_[0], v); }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { SetProperty(control_[1], v); }
    bool ChildScaleWidth() const { return scale_[0]; }
    void SetChildScaleWidth(bool v) { SetProperty(scale_[0], v); }
    bool ChildScaleHeight() const { return scale_[1]; }
    void SetChildScaleHeight(bool v) { SetProperty(scale_[1], v); }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { SetProperty(reverse_, v); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Serialize(engine::Archive& ar) { HorizontalOrVerticalLayoutGroup::Serialize(ar); }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Serialize(engine::Archive& ar) { HorizontalOrVerticalLayoutGroup::Serialize(ar); }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
