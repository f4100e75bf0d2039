#pragma once
// A small sample of pages built from templates (assets/Resources/UI/Sample*): a menu screen, a
// level screen that shows the top bar, a settings popup whose panel grows and fades in and out
// with declared UI tweens, and buttons that play a click and open a page. SampleScreensFlow walks
// through them on its own (show the menu, open and close the popup, switch screens), so the
// window and the screenshot test show the same thing.
#include <string>

#include "engine/data/Archive.h"
#include "engine/data/EnumNames.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/screens/ScreenBase.h"
#include "game/core/screens/tweens/DynamicUiElement.h"
#include "game/core/services/DelayManager.h"
#include "game/ui/SfxSoundButton.h"

namespace Quorvin {

class SampleMenuScreen : public ScreenBase {};
class SampleLevelScreen : public ScreenBase {};
class SampleTopBar : public ScreenBase {};

class SampleSettingsPopup : public PopupBase {
public:
    engine::Ref<DynamicUiElement> _panel;

    // The panel plays its tweens towards their targets on show and back to their starts on an
    // animated hide, which completes when that sequence ends.
    void Show() override;
    void Hide(ScreenHideRecord record) override;

    void Serialize(engine::Archive& ar) {
        PopupBase::Serialize(ar);
        ar.Field("_panel", _panel);
    }

private:
    engine::EventToken _hideToken = 0;
};

// Plays its click and opens a page by class name: as the current screen or as a popup.
class SampleNavigationButton : public SfxSoundButton {
public:
    enum class Target { Screen = 0, Popup = 1 };

    std::string _page;
    Target _target = Target::Screen;

    void Click() override;

    void Serialize(engine::Archive& ar) {
        SfxSoundButton::Serialize(ar);
        ar.Field("_page", _page, "");
        ar.Field("_target", _target, Target::Screen);
    }
};

inline std::span<const engine::EnumName<SampleNavigationButton::Target>> EnumNames(
    SampleNavigationButton::Target) {
    static constexpr engine::EnumName<SampleNavigationButton::Target> names[] = {
        {SampleNavigationButton::Target::Screen, "Screen"}, {SampleNavigationButton::Target::Popup, "Popup"}};
    return names;
}

// Drives the sample: the menu first, then every `_stepSeconds` (real time) the next press:
// settings, the popup's close button, play, back to the menu; and over again.
class SampleScreensFlow : public engine::MonoBehaviour {
public:
    float _stepSeconds = 1.5f;
    bool _loop = true;

    void Start() override;
    int StepsDone() const { return _step; }

    void Serialize(engine::Archive& ar) {
        ar.Field("_stepSeconds", _stepSeconds, 1.5f);
        ar.Field("_loop", _loop, true);
    }

private:
    void Next();
    static bool PressButton(ScreenBase* page, const std::string& name);

    int _step = 0;
};

// The generated click sound every sample button plays when its template names none.
AudioSystemUnit* SampleClickSound();

}  // namespace Quorvin
