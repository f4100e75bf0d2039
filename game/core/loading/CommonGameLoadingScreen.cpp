/*
 * Feeds progress from a controller to the screen's elements. Initialize subscribes, each reported
 * value goes through SetCurrentProgress, and Hide or OnDestroy ends the subscription through
 * Unsubscribe. The base class goes first in each override except OnDestroy, where the subscription
 * is dropped before the base is torn down.
 */
#include "game/core/loading/CommonGameLoadingScreen.h"

namespace GameLoading {

void CommonGameLoadingScreen::Initialize(Quorvin::ScreenShowRecord record) {
    ScreenBase::Initialize(record);
    // Lies below the 0 that Show sets, so that 0 passes the greater-than test and reaches the
    // elements.
    _currentProgress = -1.0f;
    auto info = std::dynamic_pointer_cast<CommonGameLoadingScreenShowInfo>(record);
    if (!info) return;
    Unsubscribe();
    if ((_controller = info->LoadingGameController)) {
        // The controller is a scene component; once it is gone there is nothing to unsubscribe from.
        const auto* tracked = dynamic_cast<const engine::Trackable*>(_controller);
        _controllerTracked = tracked != nullptr;
        _controllerAlive = tracked ? tracked->Lifetime() : engine::LifeWeak();
        _progressToken = _controller->AddOnGameLoading(this, [this](float p) { SetCurrentProgress(p); });
    }
    if (engine::ui::Image* image = _loadingSprite.Get()) image->SetSprite(info->LoadingSprite);
    if (Quorvin::ImageScaler* scaler = _loadingSpriteScaler.Get()) scaler->Refresh();
}

void CommonGameLoadingScreen::Show() {
    ScreenBase::Show();
    SetCurrentProgress(0.0f);
}

void CommonGameLoadingScreen::Hide(Quorvin::ScreenHideRecord record) {
    ScreenBase::Hide(record);
    Unsubscribe();
}

void CommonGameLoadingScreen::OnDestroy() {
    Unsubscribe();
    ScreenBase::OnDestroy();
}

void CommonGameLoadingScreen::SetCurrentProgress(float progress) {
    // The negated test also drops NaN. After 0.4, neither another 0.4 nor a 0.3 changes anything.
    if (!(progress > _currentProgress)) return;
    _currentProgress = progress;
    for (const auto& ref : _progressElements)
        if (Quorvin::ProgressUiElementBase* element = ref.Get()) element->ApplyProgress(progress);
}

void CommonGameLoadingScreen::Unsubscribe() {
    // An expired controller must not be touched, while one that is not Trackable has to outlive
    // the subscription. The resets below make a second call harmless, as when OnDestroy follows
    // Hide.
    if (_controller && _progressToken && (!_controllerTracked || !_controllerAlive.expired()))
        _controller->RemoveOnGameLoading(_progressToken);
    _controller = nullptr;
    _progressToken = 0;
    _controllerTracked = false;
}

void CommonGameLoadingScreen::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("_progressElements", _progressElements);
    ar.Field("_loadingSprite", _loadingSprite);
    ar.Field("_loadingSpriteScaler", _loadingSpriteScaler);
}

}  // namespace GameLoading
