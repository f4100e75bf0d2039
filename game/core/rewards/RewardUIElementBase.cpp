/*
 * Shows one reward on screen, plays a sound when it appears and reports when it is collected.
 * Initialize binds the reward and starts the delayed sound, Collect grants the reward if asked and
 * raises OnCollected, and Dispose drops both sound and reward. The text, image and control are
 * optional, and each is checked before use.
 */
#include "game/core/rewards/RewardUIElementBase.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin::ResourcesFramework {

void RewardUIElementBase::Serialize(engine::Archive& ar) {
    ar.Field("_rewardText", _rewardText);
    ar.Field("_rewardImage", _rewardImage);
    ar.Field("_collectSwitcher", _collectSwitcher);
    ar.Field("_controlElementBase", _controlElementBase);
    ar.Field("_spawnSoundDelay", _spawnSoundDelay, 0.0f);
    ar.Field("_spawnSound", _spawnSound);
}

void RewardUIElementBase::Initialize(RewardSO* reward) {
    // Must be set before Refresh, which reads it. With a null reward Refresh only logs, and the
    // remaining steps, including the sound, still run.
    _reward = reward;
    Refresh();
    _collectSwitcher.SwitchActivity(true);
    if (ScreenControlElementBase* control = _controlElementBase.Get()) {
        // Forces the control to unavailable first, so an element that is initialized again does
        // not keep the state of its previous use.
        control->ForceSwitchAvailability(false);
        TryShowControl();
    }
    // One appearance, one sound: a sound still pending from an earlier Initialize is dropped.
    StopSpawnSound();
    // The callback captures this copy of the reference, so it reads no member of the element when
    // it fires, and a later change of `_spawnSound` does not affect it.
    engine::Ref<AudioSystemUnit> sound = _spawnSound;
    _spawnSoundHandle = DelayManager::Instance()->ExecuteInTime(
        _spawnSoundDelay,
        [sound] {
            if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound.Get());
        },
        this);
}

void RewardUIElementBase::Refresh() {
    RewardSO* reward = _reward.Get();
    if (!reward) {
        engine::Log::Error("RewardUIElementBase \"" + GetGameObject()->Name() +
                           "\": Refresh needs a reward; call Initialize first");
        return;
    }
    // Text and sprite are copied at this moment, so a reward that changes later needs another
    // Refresh to show it.
    if (engine::ui::Text* text = _rewardText.Get()) text->SetText(reward->Text());
    if (engine::ui::Image* image = _rewardImage.Get()) image->SetSprite(reward->Sprite());
}

void RewardUIElementBase::TryShowControl() {
    if (ScreenControlElementBase* control = _controlElementBase.Get()) control->TryShow();
}

void RewardUIElementBase::Collect(bool shouldCollectReward) {
    CompleteCollect(shouldCollectReward);
}

void RewardUIElementBase::CompleteCollect(bool shouldCollectReward) {
    _collectSwitcher.SwitchActivity(false);
    // With false the reward is not granted here, but the switcher and the event act as usual; this
    // suits an owner that grants it by other means.
    if (shouldCollectReward)
        if (RewardSO* reward = _reward.Get()) reward->Collect();
    // Raised last, so listeners find the reward already granted. It is raised even when no reward
    // is set.
    OnCollected.Raise(this);
}

void RewardUIElementBase::Dispose() {
    // A sound still waiting for its delay would otherwise play after the element was given up.
    // Refresh needs a new Initialize after this.
    StopSpawnSound();
    _reward.Reset();
}

engine::Transform* RewardUIElementBase::ImageTransform() const {
    engine::ui::Image* image = _rewardImage.Get();
    return image ? image->GetTransform() : nullptr;
}

std::shared_ptr<engine::Sprite> RewardUIElementBase::Sprite() const {
    // Reads the sprite from the image, not the reward, so the result is what the element shows,
    // and null without an image.
    engine::ui::Image* image = _rewardImage.Get();
    return image ? image->GetSprite() : nullptr;
}

void RewardUIElementBase::StopSpawnSound() {
    // Initialize and Dispose both come through here, which keeps at most one pending sound per
    // element.
    if (_spawnSoundHandle.IsValid()) _spawnSoundHandle.Stop();
    _spawnSoundHandle = {};
}

}  // namespace Quorvin::ResourcesFramework
