#pragma once
// ContentSizeFitter: sizes its own rectangle, per axis, to its minimum or preferred layout
// size (what a layout group on the same object or a text reports), keeping the anchors.
#include "engine/data/EnumNames.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() { SetDirty(); }
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    friend std::span<const engine::EnumName<FitMode>> EnumNames(FitMode) {
        static constexpr engine::EnumName<FitMode> names[] = {{FitMode::Unconstrained, "Unconstrained"},
                                                              {FitMode::MinSize, "MinSize"},
                                                              {FitMode::PreferredSize, "PreferredSize"}};
        return names;
    }

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    DrivenRectTransformTracker tracker_;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
