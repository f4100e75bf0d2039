/*
 * Runs the progress towards a new skin, from the bar that fills up to the popup where the skin is
 * claimed or skipped. AddProgress() stores a step and animates the bar; when the fill ends,
 * OnCompleteFilling tells AnimatedSkinProgressControlElement, which opens the popup through
 * ShowProgress() if the bar is full. The popup changes no progress itself: it calls back into the
 * bar through the callbacks in its info record. Rewarded videos go through one shared shower, and
 * their result decides whether a step or a skin is granted.
 */
#include "game/skins/ProgressSkins.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/haptics/TapticManager.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/levels/StatisticsManager.h"
#include "game/skins/RewardedVideo.h"
#include "game/skins/SkinCategories.h"

namespace Quorvin::Skins {

namespace {
// Starts as null and is not owned here: whoever sets a shower must clear it before destroying it.
IRewardedVideoShower*& CurrentShower() {
    static IRewardedVideoShower* shower = nullptr;
    return shower;
}

void BlockUi() {
    if (ScreensManager* screens = ScreensManager::Instance()) screens->BlockUi();
}
void UnBlockUi() {
    if (ScreensManager* screens = ScreensManager::Instance()) screens->UnBlockUi();
}

// The first entry of a type wins. The pointer leads into `infos`, so it holds just as long as that
// vector is unchanged; null means no entry, which ApplyInfo() accepts.
const ProgressSkinInfo* InfoOfType(const std::vector<ProgressSkinInfo>& infos, const std::string& type) {
    for (const ProgressSkinInfo& info : infos)
        if (info.Type == type) return &info;
    return nullptr;
}

void ApplyInfo(const ProgressSkinInfo* info, engine::ui::Text* text, engine::ui::Image* image) {
    if (!info) return;
    if (text) text->SetText(info->Text);
    if (image) image->SetSprite(info->IllustrationSprite);
}
}  // namespace

namespace RewardedVideo {
void SetShower(IRewardedVideoShower* shower) {
    CurrentShower() = shower;
}
IRewardedVideoShower* Shower() {
    return CurrentShower();
}
// Without a shower the callback gets false right away, within this call, so a caller waiting for
// success grants nothing but is still answered.
void Show(const std::string& placement, std::function<void(bool)> callback) {
    if (IRewardedVideoShower* shower = CurrentShower()) {
        shower->ShowRewardedVideo(placement, std::move(callback));
        return;
    }
    if (callback) callback(false);
}
}  // namespace RewardedVideo

// ---- the bar -------------------------------------------------------------------------------

void ProgressSkinUiController::Create() {
    _hasInverseProgressImage = static_cast<bool>(_inverseProgressImage);
}

// A record of another type leaves the earlier reward in place. A record without a skin clears it
// and turns on the empty state.
void ProgressSkinUiController::Initialize(ScreenShowRecord record) {
    auto* info = dynamic_cast<IUiProgressSkinInfo*>(record.get());
    if (!info) return;
    ISkinReward* skin = info->Reward();
    _reward = skin ? skin->AsReward() : nullptr;
    _emptyRewardSwitcher.SwitchActivity(skin == nullptr, true);
}

int ProgressSkinUiController::Required() const {
    ISkinReward* skin = Reward();
    return skin ? skin->GetSkinInfo(SkinGetType::PercentProgress).Value : 0;
}

int ProgressSkinUiController::Stored() const {
    ISkinReward* skin = Reward();
    return skin ? skin->GetSkinProgressInfo(SkinGetType::PercentProgress).Value : 0;
}

void ProgressSkinUiController::Show() {
    // Reset before the early return, so a bar shown without a skin cannot carry over a completed
    // state that Hide() acts on.
    _isCompleted = false;
    ISkinReward* skin = Reward();
    if (!skin) return;
    engine::Ref<ProgressSkinUiController> self(this);
    if (auto* b = _addProgressButton.Get())
        _addProgressToken = b->OnClick().Subscribe(this, [self] { if (self) self->AddProgressClicked(); });
    if (auto* b = _addSkinButton.Get())
        _addSkinToken = b->OnClick().Subscribe(this, [self] { if (self) self->AddSkinClicked(); });
    if (auto* b = _skipButton.Get()) _skipToken = b->OnClick().Subscribe(this, [self] { if (self) self->SkipClicked(); });
    // Has to come before the branch below, because Refresh() sets IsCollectedFlag to true and the
    // step still to be added needs it false.
    Refresh();
    if (_isAutomaticControl)
        AddProgress();
    else
        IsCollectedFlag = false;  // a control element adds the step
    ApplyInfo(InfoOfType(_infos, skin->SkinType()), _newSkinText.Get(), _illustrationImage.Get());
}

// Draws one frame of the fill animation. The small addition guards the floor against float error:
// with 100 required, a product of 39.99999 shows 40, while 39.9 still shows 39.
void ProgressSkinUiController::ShowFill(float fill, int required) {
    if (auto* image = _progressImage.Get()) image->SetFillAmount(fill);
    if (auto* inverse = _inverseProgressImage.Get()) inverse->SetFillAmount(1.0f - fill);
    if (auto* text = _progressText.Get())
        text->SetText(engine::Format(CurrentSkinScreenSetting()->ProgressTextFormat,
                                     static_cast<int>(std::floor(static_cast<float>(required) * fill + 1e-4f))));
}

// Shows the stored state without animation: 30 of 100 fills the bar to 0.3. The number in the text
// is held within the requirement, so 120 of 100 reads 100.
void ProgressSkinUiController::Refresh() {
    ISkinReward* skin = Reward();
    if (!skin) return;
    const int required = Required();
    const int stored = Stored();
    // A requirement of 0 or less counts as complete.
    const float fill = required > 0 ? static_cast<float>(stored) / static_cast<float>(required) : 1.0f;
    if (auto* image = _progressImage.Get()) image->SetFillAmount(fill);
    if (auto* inverse = _inverseProgressImage.Get()) inverse->SetFillAmount(1.0f - fill);
    if (auto* text = _progressText.Get())
        text->SetText(engine::Format(CurrentSkinScreenSetting()->ProgressTextFormat,
                                     std::clamp(stored, 0, std::max(required, 0))));
    // The skin itself decides on completion, not the fill computed above. The answer picks the
    // sprite and is kept for Hide().
    const bool completed = skin->IsProgressCompleted(SkinGetType::PercentProgress);
    _completedProgressSwitcher.SwitchActivity(completed);
    if (auto* element = _completedProgressSwitchableUiElement.Get()) element->SwitchActivity(completed);
    if (auto* image = _rewardImage.Get()) image->SetSprite(completed ? skin->Sprite() : skin->InactiveSprite());
    _isCompleted = completed;
    IsCollectedFlag = true;
}

void ProgressSkinUiController::AddProgress() {
    ISkinReward* skin = Reward();
    if (!skin) {
        // Nothing to add counts as collected, and a target of 0 keeps IsTargetCompleted() false,
        // so no popup is awaited.
        IsCollectedFlag = true;
        _targetFillAmount = 0.0f;
        return;
    }
    // Stays false while the bar fills; the Refresh() at the end of the animation sets it again.
    IsCollectedFlag = false;
    // The percent grows; owning waits for the popup.
    skin->Collect(SkinValue(CurrentSkinScreenSetting()->ProgressForAdd, SkinGetType::PercentProgress,
                            AnalyticsSkins::UnlockSkinTypes::PercentProgress),
                  false);
    // Reads the stored amount again, so it has to follow Collect().
    RefreshWithAnimation();
}

// Both the delayed call and the fill tween carry this object as their target, so one call reaches
// either stage.
void ProgressSkinUiController::StopFill() {
    engine::Tweens::Kill(this);
}

// Moves the bar from the fill on screen to the stored one after a delay. If it shows 0.2 and 40 of
// 100 are stored, it runs from 0.2 to 0.4. An animation still under way is stopped first, so two
// never drive the same image.
void ProgressSkinUiController::RefreshWithAnimation() {
    StopFill();
    const int required = Required();
    const float target =
        required > 0 ? std::clamp(static_cast<float>(Stored()) / static_cast<float>(required), 0.0f, 1.0f) : 1.0f;
    // Set at once, before the delay, so that IsTargetCompleted() can be asked straight after
    // AddProgress().
    _targetFillAmount = target;
    engine::ui::Image* image = _progressImage.Get();
    const float shown = image ? image->FillAmount() : 0.0f;
    // A bar already at its target gets a duration of 0 but still takes the same path, with the
    // completion handler attached.
    const float fillTime = engine::Mathf::Approximately(shown, target) ? 0.0f : _animationFillTime;
    engine::Ref<ProgressSkinUiController> self(this);
    engine::Tweens::DelayedCall(
        _animationDelayToFill,
        [self, target, fillTime, required] {
            if (!self) return;
            engine::ui::Image* from = self->_progressImage.Get();
            // Read again here because the fill may have changed during the delay.
            const float start = from ? from->FillAmount() : 0.0f;
            engine::Tweens::FromTo<float>(
                [self, required](const float& v) {
                    if (self) self->ShowFill(v, required);
                },
                start, target, fillTime)
                .SetUpdate(true)
                .SetTarget(self.Get())
                .OnComplete([self] {
                    if (!self) return;
                    TapticPlugin::TapticManager::Instance()->Impact(self->_completeSkinProgressImpact);
                    // Comes before the event, so listeners find the completed state and the
                    // sprites already up to date.
                    self->Refresh();
                    self->OnCompleteFilling.Raise();
                });
        },
        true)
        .SetTarget(this);
}

bool ProgressSkinUiController::IsTargetCompleted() const {
    return engine::Mathf::Approximately(_targetFillAmount, 1.0f);
}

// Looks one step ahead: with 60 stored, a step of 20 and 80 required the answer is true. Ask
// before AddProgress(), since afterwards the step is already part of the stored amount.
bool ProgressSkinUiController::IsNextFillIsFinal() {
    if (!Reward()) return false;
    return Stored() + CurrentSkinScreenSetting()->ProgressForAdd >= Required();
}

// Picks the settings by how often the screen was opened and keeps them until Hide(), so one
// showing uses the same step, text format and placements throughout. The result is not null: a
// default object owned by the bar fills in when the list is empty or the chosen entry has no
// settings.
ProgressSkinSettings* ProgressSkinUiController::CurrentSkinScreenSetting() {
    if (_currentSkinSettings) return _currentSkinSettings;
    if (!_infoSkinScreenSettings.empty()) {
        const int count = StatisticsManager::Instance()->OpenedGettingSkinsScreenCount();
        const CurrentSkinScreenSettings* chosen = &_infoSkinScreenSettings.back();
        // The first entry that reaches the count wins, so entries belong in ascending order. With
        // limits 3 and 10, counts up to 3 take the first, 4 to 10 the second, and anything above
        // falls back to the last.
        for (const CurrentSkinScreenSettings& entry : _infoSkinScreenSettings)
            if (entry.NumberScreenSkinSettings >= count) {
                chosen = &entry;
                break;
            }
        _currentSkinSettings = chosen->SkinSettings.Get();
    }
    if (!_currentSkinSettings) {
        if (!_defaultSettings) _defaultSettings = std::make_unique<ProgressSkinSettings>();
        _currentSkinSettings = _defaultSettings.get();
    }
    return _currentSkinSettings;
}

// Hands the popup its reward and the three ways back into this bar. With no popup set, `callback`
// runs before this method returns; with one, it is just stored here, and the popup reports its end
// through InvokeCompleteEvent().
void ProgressSkinUiController::ShowProgress(std::function<void()> callback) {
    _showCallback = std::move(callback);
    if (CommonProgressSkinScreen* popup = _progressSkinScreen.Get()) {
        auto info = std::make_shared<CommonProgressSkinScreenInfo>();
        info->RewardAsset = _reward;
        engine::Ref<ProgressSkinUiController> self(this);
        info->CompleteCallback = [self] { if (self) self->InvokeCompleteEvent(); };
        info->CollectCallback = [self] { if (self) self->CollectReward(); };
        info->SkipCallback = [self] { if (self) self->SkipReward(); };
        // The reference may be the popup's template: the screens list holds its page.
        if (ScreensManager* screens = ScreensManager::Instance())
            if (auto* page = dynamic_cast<PopupBase*>(screens->GetScreenByName(popup->ScreenName())))
                screens->ShowPopup(page, info);
    }
    OnShowProgressScreen.Raise();
    if (!_progressSkinScreen) InvokeShowEvent();
}

void ProgressSkinUiController::InvokeCompleteEvent() {
    OnProgressScreenCompleted.RaiseAndClear();
}

void ProgressSkinUiController::InvokeShowEvent() {
    if (_showCallback) _showCallback();
}

// The pointer is taken once, so equipping and resetting apply to the skin just collected even
// after the model has moved on to another.
void ProgressSkinUiController::CollectReward() {
    ISkinReward* skin = Reward();
    if (!skin) return;
    skin->Collect();  // the model chooses a new progress skin
    skin->Use();
    skin->ResetProgressSkin();
}

void ProgressSkinUiController::SkipReward() {
    if (ISkinReward* skin = Reward()) skin->ResetProgressSkin();
}

// The video ends later, when the bar may be gone, so the callback checks the reference as well as
// the result.
void ProgressSkinUiController::AddProgressClicked() {
    engine::Ref<ProgressSkinUiController> self(this);
    RewardedVideo::Show(CurrentSkinScreenSetting()->AddProgressAdPlacement, [self](bool success) {
        if (success && self) self->AddProgress();
    });
}

void ProgressSkinUiController::AddSkinClicked() {
    engine::Ref<ProgressSkinUiController> self(this);
    RewardedVideo::Show(CurrentSkinScreenSetting()->AddSkinAdPlacement, [self](bool success) {
        if (!success || !self) return;
        // The reward is taken here, so Hide() must not treat the bar as full and drop progress a
        // second time.
        self->_isCompleted = false;
        self->CollectReward();
        self->InvokeCompleteEvent();
    });
}

void ProgressSkinUiController::SkipClicked() {
    BlockUi();
    SkipReward();
    InvokeCompleteEvent();
}

void ProgressSkinUiController::Hide() {
    // Lets the next showing choose its settings by the new count.
    _currentSkinSettings = nullptr;
    if (auto* b = _addProgressButton.Get()) b->OnClick().Unsubscribe(_addProgressToken);
    if (auto* b = _addSkinButton.Get()) b->OnClick().Unsubscribe(_addSkinToken);
    if (auto* b = _skipButton.Get()) b->OnClick().Unsubscribe(_skipToken);
    _addProgressToken = _addSkinToken = _skipToken = 0;
    // A full bar without a popup has nowhere to be collected: its progress is dropped.
    if (_isCompleted && !_progressSkinScreen) SkipReward();
    StopFill();
    // Cleared after the skip above, which still reaches the skin through it.
    _reward = nullptr;
}

void ProgressSkinUiController::OnDestroy() {
    StopFill();
}

// Covers references and tuning values. The reward, the completed flag, the tokens and the chosen
// settings belong to one showing and are not archived.
void ProgressSkinUiController::Serialize(engine::Archive& ar) {
    ar.Field("_progressImage", _progressImage);
    ar.Field("_inverseProgressImage", _inverseProgressImage);
    ar.Field("_rewardImage", _rewardImage);
    ar.Field("_progressText", _progressText);
    ar.Field("_newSkinText", _newSkinText);
    ar.Field("_illustrationImage", _illustrationImage);
    ar.Field("_completedProgressSwitcher", _completedProgressSwitcher);
    ar.Field("_completedProgressSwitchableUiElement", _completedProgressSwitchableUiElement);
    ar.Field("_emptyRewardSwitcher", _emptyRewardSwitcher);
    ar.Field("_addProgressButton", _addProgressButton);
    ar.Field("_addSkinButton", _addSkinButton);
    ar.Field("_skipButton", _skipButton);
    ar.Field("_completeSkinProgressImpact", _completeSkinProgressImpact, TapticPlugin::ImpactFeedback::Medium);
    ar.Field("_isAutomaticControl", _isAutomaticControl, false);
    ar.Field("_animationDelayToFill", _animationDelayToFill, 1.0f);
    ar.Field("_animationFillTime", _animationFillTime, 1.0f);
    ar.Field("_progressSkinScreen", _progressSkinScreen);
    ar.Field("_infoSkinScreenSettings", _infoSkinScreenSettings);
    ar.Field("_infos", _infos);
}

// ---- control element -----------------------------------------------------------------------

bool AnimatedSkinProgressControlElement::CanShown() const {
    // Holds the element back while a full bar still waits for its popup.
    return AnimatedScreenControlElement::CanShown() && !_isWaitSkin;
}

// Adds the step once the element has appeared. If that does not fill the bar, nothing more
// happens: 60 + 20 of 100 returns early, 80 + 20 goes on to wait for the animation and then opens
// the popup.
void AnimatedSkinProgressControlElement::FinishShow() {
    AnimatedScreenControlElement::FinishShow();
    ProgressSkinUiController* bar = _skinUiController.Get();
    if (!bar || bar->IsCollected()) return;
    // Must precede the check below, which looks at the target that AddProgress() computes.
    bar->AddProgress();
    if (!bar->IsTargetCompleted()) return;
    _isWaitSkin = true;
    engine::Ref<AnimatedSkinProgressControlElement> self(this);
    _fillToken = bar->OnCompleteFilling.Subscribe(this, [self] {
        if (!self) return;
        // One fill opens one popup: the subscription is dropped on its first call, and the zeroed
        // token tells Hide() that none is left.
        if (auto* b = self->_skinUiController.Get()) b->OnCompleteFilling.Unsubscribe(self->_fillToken);
        self->_fillToken = 0;
        DelayManager::Instance()->ExecuteInTimeUnscaled(
            self->_delayToShowScreen,
            [self] {
                if (!self) return;
                if (auto* b = self->_skinUiController.Get())
                    b->ShowProgress([self] {
                        if (!self) return;
                        // Lowered before the show event is tried, because CanShown() refuses while
                        // it is set.
                        self->_isWaitSkin = false;
                        self->TryInvokeShowEvent();
                    });
            },
            self.Get());
    });
}

// Ends a wait that was cut short, so the element can be shown again and a late fill does not open
// the popup.
void AnimatedSkinProgressControlElement::Hide() {
    AnimatedScreenControlElement::Hide();
    _isWaitSkin = false;
    if (auto* bar = _skinUiController.Get()) bar->OnCompleteFilling.Unsubscribe(_fillToken);
    _fillToken = 0;
}

void AnimatedSkinProgressControlElement::Serialize(engine::Archive& ar) {
    AnimatedScreenControlElement::Serialize(ar);
    ar.Field("_skinUiController", _skinUiController);
    ar.Field("_delayToShowScreen", _delayToShowScreen, 0.0f);
}

// ---- the new-skin popup --------------------------------------------------------------------

void CommonProgressSkinScreen::Create() {
    PopupBase::Create();
    // Once detached, the preview rig is no longer a child of the popup, which is why OnDestroy()
    // has to destroy it explicitly.
    if (engine::GameObject* rig = _previewRoot.Get()) rig->GetTransform()->SetParent(nullptr, false);
}

void CommonProgressSkinScreen::OnDestroy() {
    PopupBase::OnDestroy();
    if (engine::GameObject* rig = _previewRoot.Get()) engine::Object::Destroy(rig);
}

// A record of another type counts as no info: the appliers are still cleared and initialized, but
// no skin is put on.
void CommonProgressSkinScreen::Initialize(ScreenShowRecord record) {
    PopupBase::Initialize(record);
    _showInfo = std::dynamic_pointer_cast<CommonProgressSkinScreenInfo>(record);
    _reward = _showInfo ? _showInfo->RewardAsset : nullptr;
    ISkinReward* skin = Reward();
    for (const auto& ref : _characterSkinControllers) {
        CharacterSkinControllerBase* applier = ref.Get();
        if (!applier) continue;
        // The order matters: old parts go first, and the reward's skin comes last so that nothing
        // put on by Initialize() covers it.
        applier->ClearSkin();
        applier->Initialize();
        if (skin) applier->SetSkin(skin->SkinInfo(), _shouldDisableOtherSkins);
    }
    if (skin) ApplyInfo(InfoOfType(_uiInfos, skin->SkinType()), _newSkinText.Get(), _illustrationImage.Get());
}

void CommonProgressSkinScreen::Show() {
    PopupBase::Show();
    _isFinishing = false;
    // Drops earlier subscriptions, so showing twice without a Hide() between does not make one
    // click count twice.
    RemoveListeners();
    engine::Ref<CommonProgressSkinScreen> self(this);
    if (auto* b = _getButton.Get()) _getToken = b->OnClick().Subscribe(this, [self] { if (self) self->GetClicked(); });
    if (auto* b = _skipButton.Get()) _skipToken = b->OnClick().Subscribe(this, [self] { if (self) self->SkipClicked(); });
}

void CommonProgressSkinScreen::Hide(ScreenHideRecord record) {
    PopupBase::Hide(record);
    for (const auto& ref : _characterSkinControllers)
        if (CharacterSkinControllerBase* applier = ref.Get()) applier->Dispose();
    RemoveListeners();
    // _showInfo stays set, because FinishCallback() still reads it after the popup has been
    // closed.
    _reward = nullptr;
}

void CommonProgressSkinScreen::RemoveListeners() {
    if (auto* b = _getButton.Get()) b->OnClick().Unsubscribe(_getToken);
    if (auto* b = _skipButton.Get()) b->OnClick().Unsubscribe(_skipToken);
    _getToken = _skipToken = 0;
}

// Claims the skin for a watched video. A failed video changes nothing, and the button can be used
// again.
void CommonProgressSkinScreen::GetClicked() {
    if (_isFinishing) return;
    engine::Ref<CommonProgressSkinScreen> self(this);
    RewardedVideo::Show(_addSkinAdPlacement, [self](bool success) {
        // Checked a second time because the popup may have been skipped while the video was
        // running. The flag is set before collecting, so a second result cannot collect again.
        if (!success || !self || self->_isFinishing) return;
        self->_isFinishing = true;
        self->CollectReward();
        DelayManager::Instance()->ExecuteInTimeUnscaled(
            self->_hideDelay, [self] { if (self) self->RunFinishStep(); }, self.Get());
    });
}

// Skipping needs no video and no _hideDelay. The flag shuts out the get button, and the UI blocked
// here is released in RunFinishStep().
void CommonProgressSkinScreen::SkipClicked() {
    if (_isFinishing) return;
    _isFinishing = true;
    BlockUi();
    if (_showInfo && _showInfo->SkipCallback) _showInfo->SkipCallback();
    RunFinishStep();
}

// Shared end of both buttons: closes the popup, waits _invokeDelay in unscaled time, then reports
// completion to the bar.
void CommonProgressSkinScreen::RunFinishStep() {
    PreFinishCallback();
    engine::Ref<CommonProgressSkinScreen> self(this);
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        _invokeDelay,
        [self] {
            if (!self) return;
            // Released before the callback, so whatever the listeners open next does not start
            // under this block.
            UnBlockUi();
            self->FinishCallback();
        },
        this);
}

void CommonProgressSkinScreen::PreFinishCallback() {
    ClosePopup();
}

void CommonProgressSkinScreen::FinishCallback() {
    if (_showInfo && _showInfo->CompleteCallback) _showInfo->CompleteCallback();
}

void CommonProgressSkinScreen::CollectReward() {
    if (_showInfo && _showInfo->CollectCallback) _showInfo->CollectCallback();
}

void CommonProgressSkinScreen::Serialize(engine::Archive& ar) {
    PopupBase::Serialize(ar);
    ar.Field("_characterSkinControllers", _characterSkinControllers);
    ar.Field("_getButton", _getButton);
    ar.Field("_skipButton", _skipButton);
    ar.Field("_addSkinAdPlacement", _addSkinAdPlacement, std::string("add_skin_screen"));
    ar.Field("_invokeDelay", _invokeDelay, 0.0f);
    ar.Field("_hideDelay", _hideDelay, 0.0f);
    ar.Field("_shouldDisableOtherSkins", _shouldDisableOtherSkins, true);
    ar.Field("_newSkinText", _newSkinText);
    ar.Field("_illustrationImage", _illustrationImage);
    ar.Field("_uiInfos", _uiInfos);
    ar.Field("_previewRoot", _previewRoot);
}

// The base call comes first, since it clears the appliers and puts on the reward; the matching
// limbs are then added to it.
void ProgressSkinScreen::Initialize(ScreenShowRecord record) {
    CommonProgressSkinScreen::Initialize(record);
    ISkinReward* skin = Reward();
    if (!skin) return;
    // A single limb is previewed on a whole fighter: the equipped set's other limbs.
    const bool isHands = dynamic_cast<HandsReward*>(skin) != nullptr;
    const bool isLegs = dynamic_cast<LegsReward*>(skin) != nullptr;
    // A reward that is neither hands nor legs is shown as the base class left it.
    if (!isHands && !isLegs) return;
    ISkinReward* used = SetsSkinResourceHandler::Instance()->UsedSkinReward();
    auto* set = used ? dynamic_cast<SetsRendererSkinInfo*>(used->SkinInfo()) : nullptr;
    if (!set) return;
    // The opposite part is taken: new hands are shown with the equipped set's legs, new legs with
    // its hands. The false passed below keeps the new limb visible beside them.
    RendererSkinInfo* limbs = isHands ? &set->LegsRenderers : &set->HandsRenderers;
    if (!limbs) return;
    for (const auto& ref : _characterSkinControllers)
        if (CharacterSkinControllerBase* applier = ref.Get()) applier->SetSkin(limbs, false);
}

void ProgressSkinScreen::Show() {
    CommonProgressSkinScreen::Show();
    ISkinReward* skin = Reward();
    engine::ui::Image* image = _skinImage.Get();
    if (!skin || !image) return;
    // The first entry of the skin's type wins; without one the image keeps the sprite it had.
    for (const ProgressSkinSpriteInfo& info : _infos)
        if (info.Type == skin->SkinType()) {
            image->SetSprite(info.Sprite);
            break;
        }
}

void ProgressSkinScreen::Serialize(engine::Archive& ar) {
    CommonProgressSkinScreen::Serialize(ar);
    ar.Field("_skinImage", _skinImage);
    ar.Field("_infos", _infos);
}

}  // namespace Quorvin::Skins
