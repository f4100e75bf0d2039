#pragma once
// Toggle: an on/off control. A click flips it; its graphic (the check mark) shows while on.
// In a ToggleGroup turning one on turns the others off, and unless the group allows switching
// off, the last one on stays on.
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class ToggleTransition { None = 0, Fade = 1 };
    friend std::span<const engine::EnumName<ToggleTransition>> EnumNames(ToggleTransition) {
        static constexpr engine::EnumName<ToggleTransition> names[] = {{ToggleTransition::None, "None"},
                                                                       {ToggleTransition::Fade, "Fade"}};
        return names;
    }

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition GetToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool sendCallback);
    void PlayEffect(bool instant);
    void JoinGroup(ToggleGroup* group);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> joined_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Event<bool> onValueChanged_;
};

class ToggleGroup : public UIBehaviour {
public:
    void Serialize(engine::Archive& ar);
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switch-off, exactly one toggle is on (the first, if none was).
    void EnsureValidState();

    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
