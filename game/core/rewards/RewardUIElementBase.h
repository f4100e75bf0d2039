#pragma once
// A scene element that shows one reward: its text and picture, a switcher that is on while the
// reward waits to be collected, an optional control (a button) that appears once the element has
// been set up, and an appearance sound played on the sound-effect channel a delay (game time)
// after Initialize. Collect switches the waiting look off, grants the reward when asked and
// raises OnCollected; variants animate first. Dispose forgets the reward and drops a sound that
// has not played yet.
#include <memory>

#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/rewards/RewardSO.h"
#include "game/core/screens/ScreenControlElementBase.h"
#include "game/core/utils/GameObjectsSwitcher.h"

namespace Quorvin::ResourcesFramework {

class RewardUIElementBase : public engine::MonoBehaviour {
public:
    // Raised after the reward was collected or dismissed.
    engine::Event<RewardUIElementBase*> OnCollected;

    virtual void Initialize(RewardSO* reward);
    virtual void Dispose();
    virtual void Collect(bool shouldCollectReward);
    // Needs a reward (after Initialize): without one it logs an error and changes nothing.
    virtual void Refresh();
    virtual void TryShowControl();

    engine::Transform* ImageTransform() const;
    // The picture the image shows now.
    std::shared_ptr<engine::Sprite> Sprite() const;
    ScreenControlElementBase* ControlElementBase() const { return _controlElementBase.Get(); }
    RewardSO* Reward() const { return _reward.Get(); }
    bool IsSpawnSoundPending() const { return _spawnSoundHandle.IsRunning(); }

    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::ui::Image> _rewardImage;
    GameObjectsSwitcher _collectSwitcher;
    engine::Ref<ScreenControlElementBase> _controlElementBase;
    float _spawnSoundDelay = 0.0f;  // seconds of game time
    engine::Ref<AudioSystemUnit> _spawnSound;

    void Serialize(engine::Archive& ar);
    void OnDestroy() override { StopSpawnSound(); }

protected:
    void CompleteCollect(bool shouldCollectReward);

    engine::Ref<RewardSO> _reward;

private:
    void StopSpawnSound();

    engine::RoutineHandle _spawnSoundHandle;
};

}  // namespace Quorvin::ResourcesFramework
