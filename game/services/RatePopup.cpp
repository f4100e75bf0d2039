/*
 * Builds the stars from a template, listens to the buttons and stars while the popup is shown, and
 * turns the player's choice into calls on RateManager. A star click stores the chosen index and
 * switches to the rated side; the rate button then reports that index as a mark and either just
 * marks the game rated or also opens the store page. Subscriptions and the fade last from Show
 * until Hide or OnDestroy.
 */
#include "game/services/RatePopup.h"

#include "engine/assets/Instantiate.h"
#include "engine/data/SystemDate.h"
#include "engine/tween/Tweens.h"
#include "game/services/RateManager.h"

namespace Quorvin {

void RatePopup::Create() {
    ScreenBase::Create();
    RateStarUiElement* star = _starTemplate.Get();
    engine::Transform* root = _starsRoot.Get();
    if (!star || !root) return;
    for (int i = 0; i < _starsCount; ++i) {
        RateStarUiElement* copy = engine::Instantiate(star, root);
        // A failed copy is skipped, so there may be fewer stars than _starsCount; later code goes
        // by the size of _stars.
        if (!copy) continue;
        copy->GetGameObject()->SetName("Star" + std::to_string(i));
        copy->GetGameObject()->SetActive(true);
        _stars.emplace_back(copy);
    }
}

void RatePopup::Show() {
    // Read before the base call, which can change it. Showing a popup that is already open must
    // neither subscribe twice nor count as another show.
    const bool wasActive = IsActive();
    PopupBase::Show();
    if (wasActive || _subscribed) return;
    _subscribed = true;
    if (auto* b = _rateButton.Get())
        _rateToken = b->OnClick().Subscribe(this, [this] { OnRateButtonClicked(); });
    if (auto* b = _notRateButton.Get())
        _notRateToken = b->OnClick().Subscribe(this, [this] { OnNotRateButtonClicked(); });
    _starTokens.clear();
    for (const auto& ref : _stars) {
        RateStarUiElement* star = ref.Get();
        if (!star) {
            // The placeholder keeps the tokens in line with _stars, because Unsubscribe pairs the
            // two by index.
            _starTokens.push_back(0);
            continue;
        }
        star->Initialize();
        _starTokens.push_back(star->OnStarClicked.Subscribe(this, &RatePopup::OnStarClicked));
    }
    SetIsRated(false);
    if (auto* group = _notRatedGroup.Get()) group->SetAlpha(0.0f);

    RateManager* rate = RateManager::Instance();
    // Counted before any button can be clicked, so the events sent from this popup already include
    // this showing.
    rate->SetShowsCount(rate->ShowsCount() + 1);
    rate->SetLastShowedRateDate(engine::SystemDate::UtcNow());
}

void RatePopup::Hide(ScreenHideRecord record) {
    PopupBase::Hide(record);
    Unsubscribe();
    _notRatedTween.Kill();
}

void RatePopup::OnDestroy() {
    PopupBase::OnDestroy();
    Unsubscribe();
    _notRatedTween.Kill();
}

void RatePopup::Unsubscribe() {
    // Hide and OnDestroy both come here; whichever is second finds the flag cleared and does
    // nothing.
    if (!_subscribed) return;
    _subscribed = false;
    if (auto* b = _rateButton.Get()) b->OnClick().Unsubscribe(_rateToken);
    if (auto* b = _notRateButton.Get()) b->OnClick().Unsubscribe(_notRateToken);
    for (std::size_t i = 0; i < _stars.size() && i < _starTokens.size(); ++i)
        if (RateStarUiElement* star = _stars[i].Get()) star->OnStarClicked.Unsubscribe(_starTokens[i]);
    _starTokens.clear();
}

void RatePopup::SetIsRated(bool value) {
    _isRated = value;
    RefreshRateElements();
}

void RatePopup::OnStarClicked(RateStarUiElement* star) {
    int index = -1;
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i].Get() == star) index = static_cast<int>(i);
    // A star that is not in the list changes nothing.
    if (index < 0) return;
    SetIsRated(true);
    _currentRate = index;
    // Fills the row up to the chosen star: index 2 of five lights stars 0, 1 and 2 and clears 3
    // and 4.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (RateStarUiElement* s = _stars[i].Get()) s->Refresh(static_cast<int>(i) <= _currentRate);
}

void RatePopup::OnRateButtonClicked() {
    RateManager* rate = RateManager::Instance();
    rate->InvokeRateEvent(_currentRate + 1, "");
    // The index is 0-based, hence the minus 1. With a minimum of 5, four stars (index 3, below 4)
    // only mark the game rated, while five (index 4) open the store page, forced so that an
    // earlier rating does not block it.
    if (_currentRate < _minStarsCountToCompleteRate - 1)
        rate->SetIsGameRated(true);
    else
        rate->TryRateApp(true);
    ClosePopup();
}

void RatePopup::OnNotRateButtonClicked() {
    // Clicks during a running fade are ignored, so it is not restarted halfway.
    if (_notRatedTween.IsActive()) return;
    engine::ui::CanvasGroup* group = _notRatedGroup.Get();
    if (!group) return;
    _notRatedTween = engine::Tweens::To<float>([group] { return group->Alpha(); },
                                               [group](float a) { group->SetAlpha(a); }, 1.0f,
                                               _timeToShowNotRatedGroup)
                         .SetUpdate(true)
                         .SetLink(group)
                         .OnComplete([this] { _notRatedTween = {}; });
}

void RatePopup::CloseButtonClicked() {
    PopupBase::CloseButtonClicked();
    // The rate button sends at least 1, so 0 stands for closing without a rating. The game is not
    // marked rated here, which lets the prompt return after the interval.
    RateManager::Instance()->InvokeRateEvent(0, "");
}

void RatePopup::Serialize(engine::Archive& ar) {
    PopupBase::Serialize(ar);
    ar.Field("_rateButton", _rateButton);
    ar.Field("_notRateButton", _notRateButton);
    ar.Field("_starTemplate", _starTemplate);
    ar.Field("_starsRoot", _starsRoot);
    // The defaults given here repeat the initial values in the class; change both together.
    ar.Field("_starsCount", _starsCount, 5);
    ar.Field("_minStarsCountToCompleteRate", _minStarsCountToCompleteRate, 5);
    ar.Field("_rateSwitcher", _rateSwitcher);
    ar.Field("_notRatedGroup", _notRatedGroup);
    ar.Field("_timeToShowNotRatedGroup", _timeToShowNotRatedGroup, 0.5f);
}

}  // namespace Quorvin
