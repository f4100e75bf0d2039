/*
 * Takes the player from a finished level back to the menu and pays the win on the way. Every
 * leaving action must first pass TryLeave; Finish then waits and calls the virtual GoNext, which
 * the lose screen overrides to put an interstitial in between. The win screen settles in
 * Initialize whether the multiplied offer shows, and its next button, rewarded video and skin
 * popup compete for the same latch before claiming coins. The reward controller picks the amount
 * in Show, so a claim has to come after it.
 */
#include "game/flow/FinishScreens.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "game/battle/Level.h"
#include "game/battle/LevelFinishController.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/startup/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LocalGameStateManager.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/StatisticsManager.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/RateManager.h"

namespace Quorvin {

// --- both screens ----------------------------------------------------------------------------------

void FinishScreenBase::Show() {
    // A repeated Show would subscribe the button again and overwrite the token, leaving the first
    // subscription impossible to remove.
    if (IsActive()) return;
    _isLeaving = false;
    ScreenBase::Show();
    if (engine::ui::Button* next = _nextButton.Get())
        _nextToken = next->OnClick().Subscribe(this, [this] { OnNextButtonClicked(); });
}

void FinishScreenBase::Hide(ScreenHideRecord record) {
    if (!IsActive()) return;
    ScreenBase::Hide(record);
    if (engine::ui::Button* next = _nextButton.Get()) next->OnClick().Unsubscribe(_nextToken);
    _nextToken = 0;
}

// Callers that pay must do so only after true comes back. Just Show clears the latch, so it holds
// through the delay and any advertisement that follows.
bool FinishScreenBase::TryLeave() {
    if (_isLeaving) return false;
    _isLeaving = true;
    if (ScreensManager* screens = ScreensManager::Instance()) screens->BlockUi();
    return true;
}

void FinishScreenBase::OnNextButtonClicked() {
    if (TryLeave()) Finish();
}

void FinishScreenBase::Finish() {
    // GoNext is virtual, so this one delay serves both screens: the win screen goes straight to
    // the transition, the lose screen to its interstitial.
    DelayManager::Instance()->ExecuteInTimeUnscaled(_delayToHide, [this] { GoNext(); }, this);
}

void FinishScreenBase::GoNext() {
    if (ScreensManager* screens = ScreensManager::Instance()) screens->BlockUi();
    if (LocalGameStateManager* states = LocalGameStateManager::Local()) states->ShowTransition(GameState::Menu);
}

void FinishScreenBase::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("_nextButton", _nextButton);
    ar.Field("_delayToHide", _delayToHide, 0.3f);
}

void FinishLoseScreen::GoNext() {
    // The advertisement reports later, so the callback keeps a Ref and looks the screen up again
    // instead of holding a bare pointer.
    engine::Ref<FinishLoseScreen> self(this);
    AdvertisementManager::Instance()->ShowInterstitial(SnakeCaseScreenName(), [self](bool) {
        // The qualified name bypasses virtual dispatch; a plain GoNext() would land here again and
        // request another interstitial.
        if (FinishLoseScreen* screen = self.Get()) screen->FinishScreenBase::GoNext();
    });
}

// --- the coin reward -------------------------------------------------------------------------------

void WinScreenRewardController::Initialize(ScreenShowRecord record) {
    auto* info = dynamic_cast<FinishWinScreenInfo*>(record.get());
    // With any other kind of record the tweener keeps the curve it had.
    if (!info) return;
    if (TweenScaleScreenControlElement* tweener = _rewardTweener.Get())
        tweener->SetShowCurve(info->Reward() ? _defaultCurve : _collectAllCurve);
}

void WinScreenRewardController::Show() {
    _shouldUseAnimation = true;
    GameSettings* settings = GameSettings::Current();
    _currencyReward = settings ? settings->WinReward.Get() : nullptr;
    // Missing configuration is logged and the screen still opens; ClaimReward later returns early
    // without a reward object.
    if (!_currencyReward) engine::Log::Error("WinScreenRewardController: no GameSettings with a WinReward; the win pays nothing");
    WinRewardSettings* rows =
        GameManager::HasInstance() ? GameManager::Instance()->GetConfig<WinRewardSettings>(GameManager::EmptyKey) : nullptr;
    if (!rows) engine::Log::Error("WinScreenRewardController: no WinRewardSettings; the win pays nothing");
    _rewardInfo = rows ? rows->Reward() : WinRewardInfo{};
    // The starting number goes in before the element appears, so the text does not show the
    // previous win's amount.
    WriteAmount(static_cast<float>(_rewardInfo.StartUiRewardValue));
    if (engine::ui::Image* mark = _markImage.Get()) mark->SetSprite(_rewardInfo.Sprite);

    if (ScreenControlElementBase* element = _rewardControlElement.Get()) {
        // Remembers the very element subscribed to, so Hide unsubscribes from that one even if
        // _rewardControlElement has been reassigned since.
        _listenedElement = element;
        _elementToken = element->OnShown.Subscribe(this, [this](ScreenControlElementBase*) {
            _elementToken = 0;
            OnRewardElementShown();
        });
    } else {
        // With no element to wait for, the count-up starts at once.
        OnRewardElementShown();
    }
}

void WinScreenRewardController::OnRewardElementShown() {
    // Lets the count-up run once per Show, however often the element reports itself shown.
    if (!_shouldUseAnimation) return;
    _shouldUseAnimation = false;
    ResourcesFramework::Demo::MainMoneyHandler::Instance()->RefreshBalance();
    // Ends an earlier count-up first, so that two tweens do not write to the same text.
    _countUp.Kill();
    _countUp = engine::Tweens::FromTo<float>([this](const float& v) { WriteAmount(v); },
                                             static_cast<float>(_rewardInfo.StartUiRewardValue),
                                             static_cast<float>(_rewardInfo.RewardValue), _durationOfAccrualReward)
                   .SetUpdate(true)
                   .SetLink(this);
}

void WinScreenRewardController::WriteAmount(float amount) {
    // The tween passes fractions, shown as the nearest whole number with halves away from zero:
    // 12.5 in "+{0}" reads "+13".
    if (engine::ui::Text* text = _rewardText.Get())
        text->SetText(engine::Format(_rewardTextFormat, static_cast<int>(std::lround(amount))));
}

// Pays on every call and has no latch of its own, so callers go through TryLeave first. A row of
// 50 coins with multiplier 5 sets the amount to 250. The sum comes from the row, not from the
// running count-up, so leaving early does not reduce it.
void WinScreenRewardController::ClaimReward(float multiplier) {
    ResourcesFramework::Demo::MainCurrencyRewardSO* reward = _currencyReward.Get();
    if (!reward) return;
    reward->SetAmount(static_cast<float>(_rewardInfo.RewardValue) * multiplier);
    reward->Collect();
}

void WinScreenRewardController::Hide() {
    if (ScreenControlElementBase* element = _listenedElement.Get()) element->OnShown.Unsubscribe(_elementToken);
    _elementToken = 0;
    _listenedElement = nullptr;
    _countUp.Kill();
}

void WinScreenRewardController::OnDestroy() { _countUp.Kill(); }

void WinScreenRewardController::Serialize(engine::Archive& ar) {
    ar.Field("_rewardText", _rewardText);
    ar.Field("_rewardTextFormat", _rewardTextFormat, std::string("+{0}"));
    ar.Field("_durationOfAccrualReward", _durationOfAccrualReward, 0.6f);
    ar.Field("_markImage", _markImage);
    ar.Field("_rewardControlElement", _rewardControlElement);
    ar.Field("_rewardTweener", _rewardTweener);
    ar.Field("_defaultCurve", _defaultCurve);
    ar.Field("_collectAllCurve", _collectAllCurve);
}

// --- the win screen --------------------------------------------------------------------------------

bool FinishWinScreen::IsOfferShown(int n, int frequency) {
    if (frequency == -1) return true;
    // Must come before the modulo, which would otherwise divide by zero. With frequency 3 the
    // offer shows for 0, 3, 6 and so on.
    if (frequency == 0) return n == 0;
    return n % frequency == 0;
}

void FinishWinScreen::Initialize(ScreenShowRecord record) {
    FinishScreenBase::Initialize(record);  // the progress bar takes the offered skin
    Skins::ProgressSkinUiController* bar = _progressSkinUiController.Get();
    // Taken before the bar shows: an automatic bar adds its step as it shows.
    _isNextFillFinal = bar && bar->IsNextFillIsFinal();
    StatisticsManager* stats = StatisticsManager::Instance();
    int number = stats->RewardButtonLevelNumber() + 1;
    // A win that completes a skin has its own popup: the offer waits for the next win.
    if (_isNextFillFinal && IsOfferShown(number, _rewardLevelShowFrequency)) --number;
    stats->SetRewardButtonLevelNumber(number);
    _isOfferOn = IsOfferShown(number, _rewardLevelShowFrequency);
    _rewardXButton.SwitchActivity(_isOfferOn, true);
}

void FinishWinScreen::Show() {
    if (IsActive()) return;
    FinishScreenBase::Show();
    if (engine::ui::Button* button = _rewardButton.Get())
        _rewardToken = button->OnClick().Subscribe(this, [this] { OnRewardClicked(); });
    // No rating request on a win that completes a skin.
    if (!_isNextFillFinal) RateManager::Instance()->TryShowRatePopup();
    // Stays false unless a levels manager, a Level and its finish controller are all present.
    bool fatality = false;
    if (CommonLevelsManager::HasInstance())
        if (auto* level = dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel()))
            if (LevelFinishController* finish = level->GetLevelFinishController()) fatality = finish->IsFatalityCompleted;
    _fatalitySwitcher.SwitchActivity(fatality, true);
    if (Skins::ProgressSkinUiController* bar = _progressSkinUiController.Get()) {
        _showProgressToken = bar->OnShowProgressScreen.Subscribe(this, [this] { OnShowProgressScreen(); });
        _progressCompletedToken = bar->OnProgressScreenCompleted.Subscribe(this, [this] { OnProgressScreenCompleted(); });
    }
}

void FinishWinScreen::Hide(ScreenHideRecord record) {
    if (!IsActive()) return;
    FinishScreenBase::Hide(record);
    if (engine::ui::Button* button = _rewardButton.Get()) button->OnClick().Unsubscribe(_rewardToken);
    _rewardToken = 0;
    if (Skins::ProgressSkinUiController* bar = _progressSkinUiController.Get()) {
        bar->OnShowProgressScreen.Unsubscribe(_showProgressToken);
        bar->OnProgressScreenCompleted.Unsubscribe(_progressCompletedToken);
    }
    // Cleared even when the bar is gone, so no old token survives into the next showing.
    _showProgressToken = _progressCompletedToken = 0;
}

void FinishWinScreen::OnNextButtonClicked() {
    // The latch comes before both the delay and the payment, so a second tap can neither pay again
    // nor start another transition.
    if (!TryLeave()) return;
    Finish();
    ClaimReward(1.0f);
}

void FinishWinScreen::OnRewardClicked() {
    // Only checks the latch and does not take it: the video may be refused, and the next button
    // has to keep working then. The callback takes it once the video has been watched.
    if (IsLeaving()) return;
    engine::Ref<FinishWinScreen> self(this);
    AdvertisementManager::Instance()->ShowVideo(
        [self](bool watched) {
            FinishWinScreen* screen = self.Get();
            // A refused video pays nothing; one that ends after the player has left pays nothing more.
            if (!screen || !watched || !screen->TryLeave()) return;
            screen->ClaimReward(screen->_advertisementMultiplier);
            screen->Finish();
        },
        SnakeCaseScreenName());
}

void FinishWinScreen::OnShowProgressScreen() {
    HideControlElements();
    if (ScreensManager* screens = ScreensManager::Instance())
        if (ScreenBase* bar = screens->UniversalScreen()) screens->HidePage(bar, ScreenBaseHideInfo{false, false, false});
}

void FinishWinScreen::OnProgressScreenCompleted() {
    _progressCompletedToken = 0;  // the event drops its listeners when raised
    // Fails if the player has already left by another way, which has then paid the coins. The
    // popup's end pays the plain amount, without the video multiplier.
    if (!TryLeave()) return;
    ClaimReward(1.0f);
    Finish();
}

void FinishWinScreen::ClaimReward(float multiplier) {
    if (WinScreenRewardController* reward = _rewardController.Get()) reward->ClaimReward(multiplier);
}

void FinishWinScreen::Serialize(engine::Archive& ar) {
    FinishScreenBase::Serialize(ar);
    ar.Field("_fatalitySwitcher", _fatalitySwitcher);
    ar.Field("_progressSkinUiController", _progressSkinUiController);
    ar.Field("_rewardButton", _rewardButton);
    // The third arguments repeat the initial values in the header, so change both together.
    ar.Field("_advertisementMultiplier", _advertisementMultiplier, 5.0f);
    ar.Field("_rewardLevelShowFrequency", _rewardLevelShowFrequency, 3);
    ar.Field("_rewardXButton", _rewardXButton);
    ar.Field("_rewardController", _rewardController);
}

}  // namespace Quorvin
