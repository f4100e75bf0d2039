/*
 * Plays the linked sequence and reports its end. Show starts the animation, whose completion leads
 * to OnSequenceEnded, which runs the callback from the show record and then hides the screen.
 * Initialize has to come before Show, or there is no callback to run.
 */
#include "game/core/loading/CommonGameSplashScreen.h"

#include "engine/base/Lifetime.h"

namespace GameLoading {

float CommonGameSplashScreen::Duration() const {
    const Quorvin::DynamicUiElementsSequence* sequence = _showLoadingDynamicElements.Get();
    return sequence ? sequence->Duration() : 0.0f;
}

void CommonGameSplashScreen::Create() {
    ScreenBase::Create();
    if (Quorvin::DynamicUiElementsSequence* sequence = _showLoadingDynamicElements.Get()) sequence->Create();
}

void CommonGameSplashScreen::Initialize(Quorvin::ScreenShowRecord record) {
    ScreenBase::Initialize(record);
    _showInfo = std::dynamic_pointer_cast<CommonGameSplashScreenShowInfo>(record);
}

void CommonGameSplashScreen::Show() {
    // A second Show on an active screen neither restarts the sequence nor arms a second callback.
    if (IsActive()) return;
    ScreenBase::Show();
    Quorvin::DynamicUiElementsSequence* sequence = _showLoadingDynamicElements.Get();
    if (!sequence) {
        OnSequenceEnded();
        return;
    }
    sequence->ForceSetTargetValue(Quorvin::AnimationTargetValueType::Start);
    // The sequence may finish after this screen is gone, so the handler checks the lifetime before
    // using this.
    engine::LifeWeak alive = Lifetime();
    sequence->AnimateShow([this, alive] {
        if (!alive.expired()) OnSequenceEnded();
    });
}

void CommonGameSplashScreen::OnSequenceEnded() {
    if (_showInfo && _showInfo->SplashCallback) {
        // Running a copy keeps the function alive even if the callback initializes this screen
        // again and replaces _showInfo.
        std::function<void()> callback = _showInfo->SplashCallback;
        callback();
    }
    Hide(Quorvin::ScreenBaseHideInfo{false, false, true});
}

void CommonGameSplashScreen::Hide(Quorvin::ScreenHideRecord record) {
    ScreenBase::Hide(record);
    if (Quorvin::DynamicUiElementsSequence* sequence = _showLoadingDynamicElements.Get()) sequence->Close();
}

void CommonGameSplashScreen::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("_showLoadingDynamicElements", _showLoadingDynamicElements);
}

}  // namespace GameLoading
