#pragma once
// The screens after a finished level. Both leave for the menu through the transition curtain a
// real-time delay after the leaving action; the lose screen first asks for an interstitial. The
// win screen pays the level's coins (more after a watched rewarded video, offered every few
// wins), shows the progress toward a new skin and may ask the player to rate the game.
//
// The first leaving action latches until the screen shows again: input is blocked at once and
// later taps (next, video, the progress popup's end) do nothing, so the coins are credited once
// and one interstitial and one transition run. A failed interstitial still leads on; a failed or
// refused video leaves the win screen open and pays nothing. Both screens are made once and
// shown again for every finish, so everything they listen to on show is dropped on hide.
#include <memory>

#include "engine/base/AnimationCurve.h"
#include "engine/data/Archive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/screens/ScreenBase.h"
#include "game/core/screens/ScreenControlElementBase.h"
#include "game/core/screens/TweenScaleScreenControlElement.h"
#include "game/core/utils/GameObjectsSwitcher.h"
#include "game/flow/WinRewardSettings.h"
#include "game/skins/ProgressSkins.h"

namespace Quorvin {

class FinishScreenBase : public ScreenBase {
public:
    engine::Ref<engine::ui::Button> _nextButton;
    float _delayToHide = 0.3f;  // real seconds between the leaving action and the way back

    void Show() override;
    void Hide(ScreenHideRecord record) override;
    // Blocks the user interface and starts the transition to the menu.
    virtual void GoNext();
    virtual void OnNextButtonClicked();
    // GoNext after the delay, in real time.
    void Finish();

    // A leaving action has been taken since the screen last showed.
    bool IsLeaving() const { return _isLeaving; }

    void Serialize(engine::Archive& ar);

protected:
    // The first leaving action latches and blocks input; false when one was taken already.
    bool TryLeave();

private:
    bool _isLeaving = false;
    engine::EventToken _nextToken = 0;
};

class FinishLoseScreen : public FinishScreenBase {
public:
    // An interstitial under the screen's snake-case name first, whatever its outcome.
    void GoNext() override;

    void Serialize(engine::Archive& ar) { FinishScreenBase::Serialize(ar); }
};

// The win screen's show record: the progress skin on offer (may be none).
struct FinishWinScreenInfo : ScreenBaseShowInfo, Skins::IUiProgressSkinInfo {
    engine::Ref<ResourcesFramework::RewardSO> RewardAsset;

    Skins::ISkinReward* Reward() const override { return dynamic_cast<Skins::ISkinReward*>(RewardAsset.Get()); }
    void SetReward(Skins::ISkinReward* reward) override { RewardAsset = reward ? reward->AsReward() : nullptr; }
};

// The coin reward of the win screen: the row of the level's play time, its amount counting up
// in real time once the reward element has shown, and the credit when the player leaves.
class WinScreenRewardController : public engine::MonoBehaviour, public IScreenComponent {
public:
    engine::Ref<engine::ui::Text> _rewardText;
    std::string _rewardTextFormat = "+{0}";
    float _durationOfAccrualReward = 0.6f;  // real seconds of the count-up
    engine::Ref<engine::ui::Image> _markImage;
    engine::Ref<ScreenControlElementBase> _rewardControlElement;
    engine::Ref<TweenScaleScreenControlElement> _rewardTweener;
    engine::AnimationCurve _defaultCurve;     // the element's show when a skin is on offer
    engine::AnimationCurve _collectAllCurve;  // the element's show without one

    void Create() override {}
    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide() override;
    // Credits the row's coins times `multiplier` through the game's win reward.
    void ClaimReward(float multiplier);

    const WinRewardInfo& RewardInfo() const { return _rewardInfo; }
    bool ShouldUseAnimation() const { return _shouldUseAnimation; }

    void Serialize(engine::Archive& ar);
    void OnDestroy() override;

private:
    void OnRewardElementShown();
    void WriteAmount(float amount);

    WinRewardInfo _rewardInfo;
    engine::Ref<ResourcesFramework::Demo::MainCurrencyRewardSO> _currencyReward;
    bool _shouldUseAnimation = false;
    engine::Ref<ScreenControlElementBase> _listenedElement;
    engine::EventToken _elementToken = 0;
    engine::Tween _countUp;
};

class FinishWinScreen : public FinishScreenBase {
public:
    GameObjectsSwitcher _fatalitySwitcher;
    engine::Ref<Skins::ProgressSkinUiController> _progressSkinUiController;
    engine::Ref<engine::ui::Button> _rewardButton;
    float _advertisementMultiplier = 5.0f;
    int _rewardLevelShowFrequency = 3;  // -1: every win; 0: only the win counted 0
    GameObjectsSwitcher _rewardXButton;
    engine::Ref<WinScreenRewardController> _rewardController;

    // Whether the multiplied-reward offer shows for win number `n`.
    static bool IsOfferShown(int n, int frequency);

    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;
    void OnNextButtonClicked() override;
    void OnRewardClicked();
    void ClaimReward(float multiplier);

    // Whether this showing offers the multiplied reward.
    bool IsOfferOn() const { return _isOfferOn; }

    void Serialize(engine::Archive& ar);

private:
    void OnShowProgressScreen();
    void OnProgressScreenCompleted();

    bool _isNextFillFinal = false;
    bool _isOfferOn = false;
    engine::EventToken _rewardToken = 0;
    engine::EventToken _showProgressToken = 0;
    engine::EventToken _progressCompletedToken = 0;
};

}  // namespace Quorvin
