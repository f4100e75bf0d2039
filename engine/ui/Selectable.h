#pragma once
// Selectable: base of the controls (buttons, toggles, sliders, scrollbars, input fields,
// dropdowns). It tracks whether a pointer is over it, pressing it, or it is selected, and shows
// the state through a transition: a colour tint of the target graphic, or a scale of the
// target transform, both faded in real time. It is interactable only when its own flag and
// every canvas group above it allow.
#include "engine/data/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Archive;
}

namespace engine {
class Transform;
}

namespace engine::ui {

class Graphic;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // The fields of every control; derived controls call it from their own Serialize.
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class Transition { None = 0, ColorTint = 1, Scale = 2 };
    friend std::span<const engine::EnumName<Transition>> EnumNames(Transition) {
        static constexpr engine::EnumName<Transition> names[] = {
            {Transition::None, "None"}, {Transition::ColorTint, "ColorTint"}, {Transition::Scale, "Scale"}};
        return names;
    }
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    struct ColorBlock {
        void Serialize(engine::Archive& ar);
        bool operator==(const ColorBlock&) const = default;
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1.0f;  // 1..5
        float fadeDuration = 0.1f;     // real seconds
    };
    struct ScaleBlock {
        void Serialize(engine::Archive& ar);
        bool operator==(const ScaleBlock&) const = default;
        float normalScale = 1.0f;
        float highlightedScale = 1.0f;
        float pressedScale = 0.95f;
        float selectedScale = 1.0f;
        float disabledScale = 1.0f;
        float duration = 0.1f;  // real seconds
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const ScaleBlock& Scales() const { return scales_; }
    void SetScales(const ScaleBlock& s);
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g);
    // The transform the scale transition scales (the own transform by default).
    Transform* ScaleTarget() const;
    void SetScaleTarget(Transform* t);

    // Its own flag and the canvas groups above allow interaction.
    virtual bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return IsActive() && pointerInside_ && pointerDown_; }
    bool IsHighlighted() const { return IsActive() && pointerInside_ && !pointerDown_; }
    // Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

private:
    void StartScale(float factor, bool instant);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    ScaleBlock scales_;
    Ref<Graphic> targetGraphic_;
    Ref<Transform> scaleTarget_;
    Vector3 baseScale_{1.0f};
    bool baseScaleKnown_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool groupsAllow_ = true;
};

}  // namespace engine::ui
