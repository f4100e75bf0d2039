/*
 * Keeps pointer, selection and permission flags, derives one visual state from them and shows it
 * as a tint or a scale. The event handlers only change a flag and then re-evaluate, so the order
 * of priority lives in CurrentSelectionState alone. Changes caused by events fade, while enabling,
 * disabling, loading and restyling apply at once. Scaling works from a remembered base scale,
 * which must be forgotten whenever the target may have changed.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/UIAnimations.h"

namespace engine::ui {
namespace {
// Only its address matters: together with the control's pointer it identifies the scale animation
// to UIAnimations.
const char kScaleChannel = 0;
}  // namespace

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Looks again because the graphic may have been added after Awake; one that is already set is
    // kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    // Canvas groups may have changed while the control was disabled, so the cached answer is
    // refreshed before the state is computed.
    groupsAllow_ = CanvasGroup::AllowsInteraction(GetGameObject());
    // The object may already be selected when this control is enabled, so the flag is taken from
    // the event system and does not wait for OnSelect.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject())
        hasSelection_ = true;
    pointerDown_ = false;
    pointerInside_ = false;
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    // Stopped explicitly, because the transition below reaches StartScale only in Scale mode and a
    // running animation would otherwise go on writing the scale.
    detail::UIAnimations::Stop(this, &kScaleChannel);
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    const bool allow = CanvasGroup::AllowsInteraction(GetGameObject());
    // Re-evaluates only when the combined answer of the groups changes, so unrelated group changes
    // do not restart a fade.
    if (allow == groupsAllow_) return;
    groupsAllow_ = allow;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    // Set before the selection is cleared, so an OnDeselect arriving during that call already
    // finds the control disabled. Enabling it again does not restore the selection.
    interactable_ = v;
    if (!v) {
        if (EventSystem* es = EventSystem::Current();
            es && es->CurrentSelectedGameObject() == GetGameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::SetScales(const ScaleBlock& s) {
    scales_ = s;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

Transform* Selectable::ScaleTarget() const {
    Transform* t = scaleTarget_.Get();
    return t ? t : GetTransform();
}

void Selectable::SetScaleTarget(Transform* t) {
    scaleTarget_ = t;
    // The remembered scale belongs to the previous target; the next scale transition reads it
    // afresh from the new one.
    baseScaleKnown_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && groupsAllow_;
}

// The first match wins. A selected control under the pointer shows Selected, not Highlighted, and
// a press dragged off the control stops showing Pressed, though pointerDown_ stays set until
// release and moving back in shows Pressed again.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // Does nothing while a selection change is in progress, which keeps selection handlers from
    // starting a nested one.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // The flags are kept up to date even when inactive; only the visual change is skipped, and
    // OnEnable applies the state later.
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when interaction is not allowed, so a control enabled while the button is held
    // under the pointer shows Pressed.
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // Not tied to IsInteractable, so a control disabled during a press does not keep the flag.
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

// Maps the state to a colour or a factor of the chosen block. Transition::None matches neither
// branch and changes nothing, as does a tint without a target graphic.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ == Transition::ColorTint) {
        Graphic* g = targetGraphic_.Get();
        if (!g) return;
        Color c;
        switch (state) {
            case SelectionState::Normal:
                c = colors_.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors_.disabledColor;
                break;
        }
        g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
    } else if (transition_ == Transition::Scale) {
        float f = 1.0f;
        switch (state) {
            case SelectionState::Normal:
                f = scales_.normalScale;
                break;
            case SelectionState::Highlighted:
                f = scales_.highlightedScale;
                break;
            case SelectionState::Pressed:
                f = scales_.pressedScale;
                break;
            case SelectionState::Selected:
                f = scales_.selectedScale;
                break;
            case SelectionState::Disabled:
                f = scales_.disabledScale;
                break;
        }
        StartScale(f, instant);
    }
}

void Selectable::StartScale(float factor, bool instant) {
    Transform* t = ScaleTarget();
    if (!t) return;
    // Read once per target so that factors do not build up: with base 2, Pressed at 0.95 always
    // gives 1.9. Reading the current scale each time would give 1.805 on a second press.
    if (!baseScaleKnown_) {
        baseScale_ = t->LocalScale();
        baseScaleKnown_ = true;
    }
    const Vector3 target = baseScale_ * factor;
    // Ends the previous fade first, or two animations would write the same scale.
    detail::UIAnimations::Stop(this, &kScaleChannel);
    // A zero duration must finish here, since the animation below divides by it.
    if (instant || scales_.duration <= 0.0f) {
        t->SetLocalScale(target);
        return;
    }
    // The animation can outlive the transform, so it holds a Ref and ends when that yields null.
    Ref<Transform> ref(t);
    // Starts from the current scale, so an interrupted fade continues without a jump.
    const Vector3 from = t->LocalScale();
    const float duration = scales_.duration;
    float elapsed = 0.0f;
    detail::UIAnimations::Start(this, &kScaleChannel,
                                [ref, from, target, duration, elapsed](float, float udt) mutable {
                                    Transform* tr = ref.Get();
                                    if (!tr) return false;
                                    elapsed += udt;
                                    // With duration 0.1 and 0.025 elapsed, k is 0.25. Capping at 1
                                    // lands exactly on the target after a long frame, and the
                                    // false returned then ends the animation.
                                    const float k = std::min(1.0f, elapsed / duration);
                                    tr->SetLocalScale(from + (target - from) * k);
                                    return k < 1.0f;
                                });
}

}  // namespace engine::ui

namespace engine::ui {

void Selectable::ColorBlock::Serialize(Archive& ar) {
    // A default-built block supplies the defaults, so they are written once, in the header's
    // member initialisers.
    static const ColorBlock d;
    ar.Field("_normalColor", normalColor, d.normalColor);
    ar.Field("_highlightedColor", highlightedColor, d.highlightedColor);
    ar.Field("_pressedColor", pressedColor, d.pressedColor);
    ar.Field("_selectedColor", selectedColor, d.selectedColor);
    ar.Field("_disabledColor", disabledColor, d.disabledColor);
    ar.Field("_colorMultiplier", colorMultiplier, d.colorMultiplier);
    ar.Field("_fadeDuration", fadeDuration, d.fadeDuration);
}

void Selectable::ScaleBlock::Serialize(Archive& ar) {
    static const ScaleBlock d;
    ar.Field("_normalScale", normalScale, d.normalScale);
    ar.Field("_highlightedScale", highlightedScale, d.highlightedScale);
    ar.Field("_pressedScale", pressedScale, d.pressedScale);
    ar.Field("_selectedScale", selectedScale, d.selectedScale);
    ar.Field("_disabledScale", disabledScale, d.disabledScale);
    ar.Field("_duration", duration, d.duration);
}


void Selectable::Serialize(Archive& ar) {
    ar.Field("_interactable", interactable_, true);
    ar.Field("_transition", transition_, Transition::ColorTint);
    ar.Field("_colors", colors_, ColorBlock{});
    ar.Field("_scales", scales_, ScaleBlock{});
    ar.Field("_targetGraphic", targetGraphic_);
    ar.Field("_scaleTarget", scaleTarget_);
    // Reading may replace the scale target or its scale, so the remembered base no longer holds.
    if (ar.IsReading()) baseScaleKnown_ = false;
}

void Selectable::OnAfterLoad() {
    // An inactive control waits for OnEnable, which applies the loaded look.
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

}  // namespace engine::ui
