/*
 * Runs a small demo of screens: buttons open pages through ScreensManager, and a popup animates
 * its panel in and out. SampleScreensFlow shows the menu, then presses buttons by name on a timer,
 * so its steps go through the buttons' own Press rather than calling the screens directly. The
 * popup's animated hide ends only when the panel's sequence completes, which is when it invokes
 * the hide callback.
 */
#include "game/ui/sample/SampleScreens.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/utils/MonoBehaviourUtils.h"

namespace Quorvin {

void SampleSettingsPopup::Show() {
    // Read before the base call, which may activate the popup; a Show on an open popup must not
    // restart the animation.
    const bool wasActive = IsActive();
    PopupBase::Show();
    if (wasActive) return;
    DynamicUiElement* panel = _panel.Get();
    if (!panel) return;
    panel->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
    // Jumping to the start made the faded group inert; its buttons work while it fades in.
    if (auto* group = panel->GetGameObject()->GetComponent<engine::ui::CanvasGroup>())
        group->SetInteractable(true);
}

void SampleSettingsPopup::Hide(ScreenHideRecord record) {
    DynamicUiElement* panel = _panel.Get();
    // A null record, an inactive popup or a hide already pending takes the plain path; the last
    // keeps a second Hide from subscribing twice.
    const bool animate = panel && IsActive() && !IsHidePending() && record && record->ShouldHideWithAnimation;
    // Set before the base Hide, so that the callback is left to InvokeHideCallback below.
    if (animate) SetManualControlHideCallback(true);
    PopupBase::Hide(record);
    if (!animate) return;
    // Animate first: it completes a show sequence still running, whose end must not count.
    panel->Animate(AnimationTargetValueType::Start);
    engine::Ref<DynamicUiElement> ref(panel);
    _hideToken = panel->OnSequenceCompleteEvent.Subscribe(this, [this, ref](DynamicUiElement*) {
        if (DynamicUiElement* p = ref.Get()) p->OnSequenceCompleteEvent.Unsubscribe(_hideToken);
        InvokeHideCallback();
    });
}

void SampleNavigationButton::Click() {
    // Assigned before the base Click, which reads it; later clicks reuse it.
    if (!_clickSound) _clickSound = SampleClickSound();
    SfxSoundButton::Click();
    ScreensManager* manager = ScreensManager::Instance();
    if (!manager || _page.empty()) return;
    ScreenBase* page = manager->GetScreenByName(_page);
    if (!page) return;
    if (_target == Target::Popup) {
        if (auto* popup = dynamic_cast<PopupBase*>(page)) manager->ShowPopup(popup);
    } else {
        manager->ShowScreen(page);
    }
}

AudioSystemUnit* SampleClickSound() {
    static engine::Ref<AudioSystemUnit> unit;
    if (AudioSystemUnit* made = unit.Get()) return made;
    // A decaying 1 kHz click of 0.15 s at 22.05 kHz.
    constexpr int kRate = 22050;
    // 22050 * 3 / 20 is 3307 samples in integer arithmetic, just under 0.15 s.
    std::vector<std::int16_t> samples(kRate * 3 / 20);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The peak of 9000 stays well inside the 16-bit range, and by the end exp(-4.5) has
        // lowered it to about 100, so the cut is not abrupt.
        samples[i] =
            static_cast<std::int16_t>(9000.0f * std::exp(-30.0f * t) * std::sin(6.2831853f * 1000.0f * t));
    }
    auto* made = engine::ScriptableObject::CreateInstance<AudioSystemUnit>();
    made->SetName("SampleClick");
    made->Clips.push_back(engine::AudioClip::FromSamples("SampleClick", std::move(samples), 1, kRate));
    unit = made;
    return made;
}

bool SampleScreensFlow::PressButton(ScreenBase* page, const std::string& name) {
    engine::Transform* t = page ? MonoBehaviourUtils::FindDeepChild(page->GetTransform(), name) : nullptr;
    auto* button = t ? t->GetGameObject()->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning("SampleScreensFlow: no button \"" + name + "\"");
        return false;
    }
    button->Press();
    return true;
}

void SampleScreensFlow::Start() {
    ScreensManager* manager = ScreensManager::Instance();
    if (!manager) return;
    manager->ShowScreen<SampleMenuScreen>();
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        _stepSeconds, [this] { Next(); }, this);
}

void SampleScreensFlow::Next() {
    ScreensManager* manager = ScreensManager::Instance();
    switch (_step % 4) {
        case 0:
            PressButton(manager->GetScreen<SampleMenuScreen>(), "SettingsButton");
            break;
        case 1:
            PressButton(manager->GetScreen<SampleSettingsPopup>(), "CloseButton");
            break;
        case 2:
            PressButton(manager->GetScreen<SampleMenuScreen>(), "PlayButton");
            break;
        case 3:
            PressButton(manager->GetScreen<SampleLevelScreen>(), "MenuButton");
            break;
    }
    // Counted even when the button was not found, so the walk moves on. Without _loop it stops at
    // 4, after one round.
    ++_step;
    if (_loop || _step < 4)
        DelayManager::Instance()->ExecuteInTimeUnscaled(
            _stepSeconds, [this] { Next(); }, this);
}

}  // namespace Quorvin
