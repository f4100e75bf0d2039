/*
 * Resizes its own rectangle during layout, one axis per pass, and records the driven size in the
 * tracker. The horizontal pass must run before the vertical one, because it alone clears the
 * tracker; in the other order the vertical record would be lost. Setters only request a rebuild,
 * and the size changes when layout next calls the two passes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/data/Archive.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == fit_[0]) return;
    fit_[0] = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == fit_[1]) return;
    fit_[1] = m;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    tracker_.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const FitMode fit = fit_[axis];
    if (fit == FitMode::Unconstrained) {
        // Adds an entry with no bits, so Driven still reports nothing for this axis.
        tracker_.Add(rt, DrivenNone);
        return;
    }
    tracker_.Add(rt, axis == 0 ? DrivenSizeDeltaX : DrivenSizeDeltaY);
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                               : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::OnDisable() {
    // Releases the size first, then requests the rebuild directly, since SetDirty drops requests
    // while the component is inactive.
    tracker_.Clear();
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine::ui

namespace engine::ui {

void ContentSizeFitter::Serialize(Archive& ar) {
    ar.Field("_horizontalFit", fit_[0], FitMode::Unconstrained);
    ar.Field("_verticalFit", fit_[1], FitMode::Unconstrained);
}

}  // namespace engine::ui
