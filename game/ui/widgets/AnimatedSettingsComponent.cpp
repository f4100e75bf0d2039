/*
 * Binds the audio, haptics and settings toggles to their buttons and folds the settings panel open
 * and shut. The methods that change the state set _isOpen first, then SwitchOpening derives the
 * end values and picks an animated run or an immediate one. Both paths begin with StopOpening, so
 * one run's tweens and delayed switch-off never overlap the next. Create has to finish before
 * openings can animate, since until then a run has zero length.
 */
#include "game/ui/widgets/AnimatedSettingsComponent.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/haptics/TapticManager.h"

namespace Quorvin {

namespace {
// A null button is skipped, so a template may leave toggles out.
void Bind(SwitchableUiImage* button, std::function<void()> click, SwitchableUiImage::IsActive state) {
    if (button) button->Initialize(std::move(click), std::move(state));
}
}  // namespace

void AnimatedSettingsComponent::Initialize(ScreenShowRecord /*record*/) {
    // The channels are reached at click time: the toggles never hold a channel that may be gone.
    Bind(
        _trackButton.Get(),
        [] {
            if (MusicAudioSystem* music = MusicAudioSystem::Instance()) music->SwitchAudioAvailability();
        },
        [] {
            MusicAudioSystem* music = MusicAudioSystem::Instance();
            // With no music system the toggle reads as off.
            return music && music->IsAudioEnabled();
        });
    Bind(
        _sfxButton.Get(),
        [] {
            if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->SwitchAudioAvailability();
        },
        [] {
            SfxAudioSystem* sfx = SfxAudioSystem::Instance();
            return sfx && sfx->IsAudioEnabled();
        });
    Bind(
        _tapticButton.Get(), [] { TapticPlugin::TapticManager::Instance()->SwitchTapticAvailability(); },
        [] { return TapticPlugin::TapticManager::Instance()->IsTapticEnabled(); });
    // The settings buttons' callbacks capture this, so they carry a lifetime token and check it
    // before touching the object.
    const engine::LifeWeak alive = Lifetime();
    for (const auto& ref : _settingsButtons)
        Bind(
            ref.Get(),
            [this, alive] {
                if (!alive.expired()) SwitchSettingsAvailability();
            },
            [this, alive] { return !alive.expired() && _isOpen; });
}

void AnimatedSettingsComponent::Create() {
    _isOpen = false;
    // _isCreated is still false, so the panel lands closed at once although an animation is asked
    // for.
    SwitchOpening(true);
    _isCreated = true;
}

void AnimatedSettingsComponent::Show() {
    SwitchOpening(true);
}

void AnimatedSettingsComponent::Hide() {
    _isOpen = false;
    SwitchOpening(true);
}

void AnimatedSettingsComponent::SetIsOpen(bool value) {
    _isOpen = value;
    SwitchOpening(true);
}

void AnimatedSettingsComponent::SwitchOpening(bool animated) {
    // Opening goes from scale 0 to 1, closing from 1 to 0; the fill ends at the same value as the
    // scale.
    const float startScale = _isOpen ? 0.0f : 1.0f;
    const float targetScale = _isOpen ? 1.0f : 0.0f;
    const float targetFill = _isOpen ? 1.0f : 0.0f;
    if (animated && IsActiveAndEnabled())
        RunOpening(startScale, targetScale, targetFill);
    else
        ApplyAtOnce(targetScale, targetFill);
}

void AnimatedSettingsComponent::ApplyAtOnce(float targetScale, float targetFill) {
    StopOpening();
    if (engine::GameObject* root = _buttonsRoot.Get()) root->SetActive(_isOpen);
    if (engine::ui::Image* background = _background.Get()) background->SetFillAmount(targetFill);
    for (const auto& ref : _animatedShowButtons)
        if (SwitchableUiImage* button = ref.Get()) button->GetTransform()->SetLocalScale(engine::Vector3(targetScale));
}

void AnimatedSettingsComponent::RunOpening(float startScale, float targetScale, float targetFill) {
    StopOpening();
    const float duration = _isCreated ? _scalingDuration : 0.0f;
    // A run of no length lands at once (the first run, at creation).
    if (duration <= 0.0f) {
        ApplyAtOnce(targetScale, targetFill);
        return;
    }
    // Only opening is staggered: with a delay of 0.05 the buttons start at 0, 0.05 and 0.1 s,
    // while in closing they all shrink together.
    const bool staggered = _isCreated && _isOpen && _delayBetweenShowButtons != 0.0f;
    // The root is switched on for closing too, because the shrinking has to be visible until the
    // delayed switch-off.
    if (engine::GameObject* root = _buttonsRoot.Get()) root->SetActive(true);
    for (const auto& ref : _animatedShowButtons)
        if (SwitchableUiImage* button = ref.Get()) button->GetTransform()->SetLocalScale(engine::Vector3(startScale));

    if (engine::ui::Image* background = _background.Get()) {
        engine::Ref<engine::ui::Image> image = background;
        // The fill starts from its current value, so an interrupted run continues without a jump
        // in the background, unlike the buttons, which restart at startScale.
        _tweens.push_back(engine::Tweens::To<float>(
                              [image] { return image ? image->FillAmount() : 0.0f; },
                              [image](float v) {
                                  if (engine::ui::Image* i = image.Get()) i->SetFillAmount(v);
                              },
                              targetFill, duration)
                              .SetEase(_openCurve)
                              .SetTarget(background));
    }
    // Closing hides the root only after the shrink. If the panel reopens first, StopOpening
    // cancels this call, which would otherwise switch off an open panel.
    if (!_isOpen) {
        _openCoroutine = DelayManager::Instance()->ExecuteInTime(
            duration,
            [this] {
                if (engine::GameObject* root = _buttonsRoot.Get()) root->SetActive(false);
            },
            this);
    }
    float delay = 0.0f;
    for (const auto& ref : _animatedShowButtons) {
        SwitchableUiImage* button = ref.Get();
        // A missing button adds no delay, so it leaves no gap in the sequence.
        if (!button) continue;
        _tweens.push_back(engine::TransformTweens::Scale(button->GetTransform(), targetScale, duration)
                              .SetEase(_openCurve)
                              .SetDelay(delay));
        if (staggered) delay += _delayBetweenShowButtons;
    }
}

void AnimatedSettingsComponent::StopOpening() {
    // Stopped through its handle: no delay service is made while the panel is torn down.
    if (_openCoroutine.IsValid()) _openCoroutine.Stop();
    _openCoroutine = {};
    for (engine::Tween& tween : _tweens)
        tween.Kill();
    _tweens.clear();
}

}  // namespace Quorvin
