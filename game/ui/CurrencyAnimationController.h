#pragma once
// The animation of one top-bar counter: coins fly from where a reward was granted to the counter,
// the first arrival credits the reward, the counter bounces as coins arrive (one bounce at a
// time; arrivals during a bounce add none), and a sound and a haptic tap mark the arrivals at
// most once per throttle window. Everything runs in real time, so it plays at time scale 0.
// A request that blocks input always releases it when its animation ends, and a request that
// shows no coins (a count of 0, missing data) runs both callbacks at once: a reward is never lost.
#include <functional>

#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/haptics/ImpactFeedback.h"
#include "game/core/haptics/MulticallInfo.h"
#include "game/ui/CurrencyAnimationSettings.h"
#include "game/ui/CurrencyUiObject.h"

namespace Quorvin {

class CurrencyAnimationControllerBase : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    // The counter's picture: coins fly here and it bounces.
    engine::Ref<engine::Transform> targetCurrencyPoint;
    // Coins are placed under it while they fly.
    engine::Ref<engine::Transform> spawnCurrencyRoot;
    MulticallInfo collideIteractionMulticallInfo = MulticallInfo::CoinsFinishFlyIteraction;
    engine::Ref<AudioSystemUnit> _collideSound;
    TapticPlugin::ImpactFeedback _collideTaptic = TapticPlugin::ImpactFeedback::Light;

    // Blocks user-interface input when the request asks for it; variants call it first.
    virtual void Play(const CurrencyAnimationSpawnInfo& info, CurrencyAnimationSettingsBase* settings,
                      Callback onComplete, Callback onFirstArrival);
    // Scales `point` (the counter's picture when null) along the settings' bounce, unless a
    // bounce is already under way.
    void BounceTargetPoint(CurrencyAnimationSettingsBase* settings, engine::Transform* point = nullptr);
    bool IsBouncing() const { return _isBouncing; }

    void Serialize(engine::Archive& ar);
    void OnDestroy() override;

protected:
    // Unblocks when the request blocked, then the completion callback.
    static void CompleteAnimation(bool blocked, const Callback& onComplete);
    // A request that shows nothing: first arrival and completion at once.
    static void CompleteAtOnce(const CurrencyAnimationSpawnInfo& info, const Callback& onComplete,
                               const Callback& onFirstArrival);
    // Puts `t` at the request's spawn point (anchored or world), on the root's plane unless the
    // request keeps its z.
    static void PlaceAtSpawn(engine::Transform* t, const CurrencyAnimationSpawnInfo& info);
    // The arrival sound and tap, when the throttle admits them.
    void PlayCollideFeedback(AudioSystemUnit* sound, TapticPlugin::ImpactFeedback taptic);

private:
    bool _isBouncing = false;
    engine::Tween _bounceTween;
};

// Pooled coin pictures spread out around the spawn point, then leave one after another for the
// counter and shrink to nothing on the way.
class CurrencyCustomFlyAnimationController : public CurrencyAnimationControllerBase {
public:
    void Play(const CurrencyAnimationSpawnInfo& info, CurrencyAnimationSettingsBase* settings,
              Callback onComplete, Callback onFirstArrival) override;

    void Serialize(engine::Archive& ar) { CurrencyAnimationControllerBase::Serialize(ar); }

private:
    void MoveToStartPoint(CurrencyUiObject* coin, const CurrencyCustomFlyAnimationSettings& settings);
    void PushToTarget(CurrencyUiObject* coin, engine::Ref<CurrencyCustomFlyAnimationSettings> settings);
};

}  // namespace Quorvin
