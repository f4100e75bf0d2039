#pragma once
// The rate-us prompt: a row of stars, a rate button that appears once a star is chosen, and a
// not-rate button that fades in the not-rated group (the way to decline) while the popup stays
// open. Closing it reports a rating of 0. Every showing counts as a show of the prompt.
#include <vector>

#include "engine/data/Archive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/utils/GameObjectsSwitcher.h"
#include "game/services/RateStarUiElement.h"

namespace Quorvin {

class RatePopup : public PopupBase {
public:
    engine::Ref<engine::ui::Button> _rateButton;
    engine::Ref<engine::ui::Button> _notRateButton;
    engine::Ref<RateStarUiElement> _starTemplate;
    engine::Ref<engine::Transform> _starsRoot;
    int _starsCount = 5;
    int _minStarsCountToCompleteRate = 5;
    // On: the rated side (with the rate button); off: the not-rated side.
    GameObjectsSwitcher _rateSwitcher;
    engine::Ref<engine::ui::CanvasGroup> _notRatedGroup;
    float _timeToShowNotRatedGroup = 0.5f;  // real seconds

    void Create() override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;
    void CloseButtonClicked() override;

    bool IsRated() const { return _isRated; }
    void SetIsRated(bool value);
    void RefreshRateElements() { _rateSwitcher.SwitchActivity(_isRated); }
    // Index of the chosen star, 0-based.
    int CurrentRate() const { return _currentRate; }
    const std::vector<engine::Ref<RateStarUiElement>>& Stars() const { return _stars; }
    bool IsNotRatedFadeRunning() const { return _notRatedTween.IsActive(); }

    void Serialize(engine::Archive& ar);
    void OnDestroy() override;

private:
    void OnStarClicked(RateStarUiElement* star);
    void OnRateButtonClicked();
    void OnNotRateButtonClicked();
    void Unsubscribe();

    bool _isRated = false;
    int _currentRate = 0;
    engine::Tween _notRatedTween;
    std::vector<engine::Ref<RateStarUiElement>> _stars;
    std::vector<engine::EventToken> _starTokens;
    engine::EventToken _rateToken = 0;
    engine::EventToken _notRateToken = 0;
    bool _subscribed = false;
};

}  // namespace Quorvin
