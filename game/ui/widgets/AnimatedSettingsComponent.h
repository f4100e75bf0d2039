#pragma once
// The expandable settings panel: its open and close buttons toggle it, and its music, sound and
// haptics toggles switch those channels (the switches persist in the save store). Opening
// activates the buttons root, fills the background from 0 to 1 and scales the animated buttons
// in one after another; closing empties the background, shrinks them all together and then
// deactivates the root. Everything runs in game time, eased by the open curve. The first run
// (at creation) is instant; a screen show replays the current state, a screen hide closes.
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/services/DelayManager.h"
#include "game/ui/widgets/SwitchableUiImage.h"

namespace Quorvin {

class AnimatedSettingsComponent : public engine::MonoBehaviour, public IScreenComponent {
public:
    float Order() const override { return 0.0f; }
    void Create() override;
    // Binds the toggles (on every show of the page, before its parts are shown).
    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide() override;

    bool IsOpen() const { return _isOpen; }
    // Animates the panel to the new state.
    void SetIsOpen(bool value);
    void SwitchSettingsAvailability() { SetIsOpen(!_isOpen); }

    engine::Ref<engine::GameObject> _buttonsRoot;
    std::vector<engine::Ref<SwitchableUiImage>> _settingsButtons;
    engine::Ref<SwitchableUiImage> _trackButton;
    engine::Ref<SwitchableUiImage> _sfxButton;
    engine::Ref<SwitchableUiImage> _tapticButton;
    std::vector<engine::Ref<SwitchableUiImage>> _animatedShowButtons;
    engine::Ref<engine::ui::Image> _background;
    float _scalingDuration = 0.25f;          // seconds of game time
    float _delayBetweenShowButtons = 0.05f;  // seconds of game time
    engine::AnimationCurve _openCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Serialize(engine::Archive& ar) {
        ar.Field("_buttonsRoot", _buttonsRoot);
        ar.Field("_settingsButtons", _settingsButtons);
        ar.Field("_trackButton", _trackButton);
        ar.Field("_sfxButton", _sfxButton);
        ar.Field("_tapticButton", _tapticButton);
        ar.Field("_animatedShowButtons", _animatedShowButtons);
        ar.Field("_background", _background);
        ar.Field("_scalingDuration", _scalingDuration, 0.25f);
        ar.Field("_delayBetweenShowButtons", _delayBetweenShowButtons, 0.05f);
        ar.Field("_openCurve", _openCurve, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    }
    void OnDestroy() override { StopOpening(); }

private:
    void SwitchOpening(bool animated);
    void RunOpening(float startScale, float targetScale, float targetFill);
    void ApplyAtOnce(float targetScale, float targetFill);
    // Ends the previous run: its close step and its tweens.
    void StopOpening();

    bool _isOpen = false;
    DelayManager::Handle _openCoroutine;
    bool _isCreated = false;
    std::vector<engine::Tween> _tweens;
};

}  // namespace Quorvin
