#pragma once
// Level-end progress toward a new skin. The bar on the win screen shows the current progress
// skin's gathered percent, adds one step with an animated fill in real time, offers a rewarded
// video for one more step (or for the skin at once) and, once full, opens the new-skin popup,
// which previews the skin on a character and lets the player get it for a video or skip it.
// Getting owns and equips the skin; skipping drops its percent; either way the category chooses
// its next progress skin.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/haptics/ImpactFeedback.h"
#include "game/core/rewards/RewardSO.h"
#include "game/core/screens/AnimatedScreenControlElement.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/utils/GameObjectsSwitcher.h"
#include "game/skins/CharacterSkinControllers.h"
#include "game/skins/ISkinReward.h"

namespace Quorvin::Skins {

class ProgressSkinSettings : public engine::ScriptableObject {
public:
    int ProgressForAdd = 20;  // percent added per step
    std::string ProgressTextFormat = "{0}%";
    std::string AddProgressAdPlacement = "add_skin_progress_screen";
    std::string AddSkinAdPlacement = "add_skin_screen";

    void Serialize(engine::Archive& ar) override {
        ar.Field("ProgressForAdd", ProgressForAdd, 20);
        ar.Field("ProgressTextFormat", ProgressTextFormat, std::string("{0}%"));
        ar.Field("AddProgressAdPlacement", AddProgressAdPlacement, std::string("add_skin_progress_screen"));
        ar.Field("AddSkinAdPlacement", AddSkinAdPlacement, std::string("add_skin_screen"));
    }
};

// A show record that carries a progress skin.
class IUiProgressSkinInfo {
public:
    virtual ~IUiProgressSkinInfo() = default;
    virtual ISkinReward* Reward() const = 0;
    virtual void SetReward(ISkinReward* reward) = 0;
};

struct CurrentSkinScreenSettings {
    int NumberScreenSkinSettings = 0;
    engine::Ref<ProgressSkinSettings> SkinSettings;
    void Serialize(engine::Archive& ar) {
        ar.Field("NumberScreenSkinSettings", NumberScreenSkinSettings, 0);
        ar.Field("SkinSettings", SkinSettings);
    }
};

// Text and picture shown for one skin type.
struct ProgressSkinInfo {
    std::string Type;
    std::string Text;
    std::shared_ptr<engine::Sprite> IllustrationSprite;
    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, std::string());
        ar.Field("Text", Text, std::string());
        ar.Field("IllustrationSprite", IllustrationSprite, nullptr);
    }
};

struct CommonProgressSkinScreenInfo : ScreenBaseShowInfo, IUiProgressSkinInfo {
    engine::Ref<ResourcesFramework::RewardSO> RewardAsset;
    std::function<void()> CompleteCallback;
    std::function<void()> CollectCallback;
    std::function<void()> SkipCallback;

    ISkinReward* Reward() const override { return dynamic_cast<ISkinReward*>(RewardAsset.Get()); }
    void SetReward(ISkinReward* reward) override { RewardAsset = reward ? reward->AsReward() : nullptr; }
};

class CommonProgressSkinScreen;

class ProgressSkinUiController : public engine::MonoBehaviour, public IScreenComponent {
public:
    engine::Event<> OnShowProgressScreen;
    engine::Event<> OnProgressScreenCompleted;  // subscribers are dropped after it is raised
    engine::Event<> OnCompleteFilling;

    void Create() override;
    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide() override;

    virtual void ShowProgress(std::function<void()> callback);
    virtual void AddProgress();
    virtual void InvokeCompleteEvent();
    virtual void InvokeShowEvent();
    virtual void Refresh();
    void CollectReward();
    void SkipReward();

    ISkinReward* Reward() const { return dynamic_cast<ISkinReward*>(_reward.Get()); }
    bool IsCompleted() const { return _isCompleted; }
    bool IsCollected() const { return IsCollectedFlag; }
    float TargetFillAmount() const { return _targetFillAmount; }
    bool IsTargetCompleted() const;
    bool IsNextFillIsFinal();
    // The settings for the statistics store's opened-screens count (cached until hide).
    ProgressSkinSettings* CurrentSkinScreenSetting();

    void OnDestroy() override;
    void Serialize(engine::Archive& ar);

    // Views.
    engine::Ref<engine::ui::Image> _progressImage;
    engine::Ref<engine::ui::Image> _inverseProgressImage;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Text> _newSkinText;
    engine::Ref<engine::ui::Image> _illustrationImage;
    GameObjectsSwitcher _completedProgressSwitcher;
    engine::Ref<SwitchableUiElementBase> _completedProgressSwitchableUiElement;
    GameObjectsSwitcher _emptyRewardSwitcher;
    engine::Ref<engine::ui::Button> _addProgressButton;
    engine::Ref<engine::ui::Button> _addSkinButton;
    engine::Ref<engine::ui::Button> _skipButton;
    // Settings.
    TapticPlugin::ImpactFeedback _completeSkinProgressImpact = TapticPlugin::ImpactFeedback::Medium;
    bool _isAutomaticControl = false;
    float _animationDelayToFill = 1.0f;  // real seconds
    float _animationFillTime = 1.0f;     // real seconds
    engine::Ref<CommonProgressSkinScreen> _progressSkinScreen;
    std::vector<CurrentSkinScreenSettings> _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _infos;

    bool IsCollectedFlag = false;

private:
    void RefreshWithAnimation();
    void StopFill();
    void ShowFill(float fill, int required);
    void AddProgressClicked();
    void AddSkinClicked();
    void SkipClicked();
    int Required() const;
    int Stored() const;

    engine::Ref<ResourcesFramework::RewardSO> _reward;
    ProgressSkinSettings* _currentSkinSettings = nullptr;
    std::unique_ptr<ProgressSkinSettings> _defaultSettings;
    bool _isCompleted = false;
    float _targetFillAmount = 0.0f;
    std::function<void()> _showCallback;
    bool _hasInverseProgressImage = false;
    engine::EventToken _addProgressToken = 0, _addSkinToken = 0, _skipToken = 0;
};

class LocalProgressSkinUiController : public ProgressSkinUiController {};

// Waits for the bar's step before the screen's next elements show.
class AnimatedSkinProgressControlElement : public AnimatedScreenControlElement {
public:
    bool CanShown() const override;
    void Hide() override;
    void FinishShow() override;

    void Serialize(engine::Archive& ar);

    engine::Ref<ProgressSkinUiController> _skinUiController;
    float _delayToShowScreen = 0.0f;  // real seconds
    bool _isWaitSkin = false;

private:
    engine::EventToken _fillToken = 0;
};

// The new-skin popup.
class CommonProgressSkinScreen : public PopupBase {
public:
    // Moves the preview rig out of the canvas (renderers under a canvas draw as its UI).
    void Create() override;
    void OnDestroy() override;
    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;

    virtual void FinishCallback();
    virtual void CollectReward();
    virtual void PreFinishCallback();
    // The buttons' actions (also reached by tests).
    void GetClicked();
    void SkipClicked();

    void Serialize(engine::Archive& ar);

    std::vector<engine::Ref<CharacterSkinControllerBase>> _characterSkinControllers;
    engine::Ref<engine::ui::Button> _getButton;
    engine::Ref<engine::ui::Button> _skipButton;
    std::string _addSkinAdPlacement = "add_skin_screen";
    float _invokeDelay = 0.0f;  // real seconds
    float _hideDelay = 0.0f;    // real seconds
    bool _shouldDisableOtherSkins = true;
    engine::Ref<engine::ui::Text> _newSkinText;
    engine::Ref<engine::ui::Image> _illustrationImage;
    std::vector<ProgressSkinInfo> _uiInfos;
    // The preview character with its camera, kept in the world while the popup lives.
    engine::Ref<engine::GameObject> _previewRoot;

protected:
    ISkinReward* Reward() const { return dynamic_cast<ISkinReward*>(_reward.Get()); }
    engine::Ref<ResourcesFramework::RewardSO> _reward;
    std::shared_ptr<CommonProgressSkinScreenInfo> _showInfo;

private:
    void RemoveListeners();
    void RunFinishStep();
    engine::EventToken _getToken = 0, _skipToken = 0;
    // After Get or Skip the buttons do nothing until the popup shows again.
    bool _isFinishing = false;
};

struct ProgressSkinSpriteInfo {
    std::string Type;
    std::shared_ptr<engine::Sprite> Sprite;
    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, std::string());
        ar.Field("Sprite", Sprite, nullptr);
    }
};

// The game's popup: previews a single limb part on a whole fighter (the equipped set's other
// limbs) and shows a picture per skin type.
class ProgressSkinScreen : public CommonProgressSkinScreen {
public:
    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Serialize(engine::Archive& ar);

    engine::Ref<engine::ui::Image> _skinImage;
    std::vector<ProgressSkinSpriteInfo> _infos;
};

}  // namespace Quorvin::Skins
