/*
 * Applies time-scale changes, either at once or through a tween, and both end in Set, which writes
 * the engine's values. Both kinds of change call StopAll first, so a running tween reaches its end
 * value and runs its callback before the new change takes hold.
 */
#include "game/core/time/TimeManager.h"

#include "engine/base/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/locator/GameContainer.h"

namespace Quorvin {

void TimeManager::Initialize() {
    _defaultFixedDeltaTime = engine::Time::FixedDeltaTime();
    _defaultMaximumDeltaTime = engine::Time::MaximumDeltaTime();
    GameContainer* container = GameContainer::Instance();
    _shouldChangeFixedDelta = container ? container->ShouldChangeFixedDeltaTimeInTimeManager() : true;
}

float TimeManager::CurrentValue() const {
    return engine::Time::TimeScale();
}

void TimeManager::SetTimeScale(float value) {
    // Handlers run before the new scale is written, so CurrentValue still gives them the old one.
    if (engine::Mathf::Approximately(value, DefaultTimeScale))
        OnDefaultTimeScaleSet.Raise();
    else if (engine::Mathf::Approximately(value, ZeroTimeScale))
        OnZeroTimeScaleSet.Raise();
    // Must come before Set: completing the tween writes its end value, which would otherwise
    // overwrite the requested one.
    StopAll();
    Set(value);
}

void TimeManager::SetTimeScale(const TimeChangeInfo& info, std::function<void()> callback) {
    StopAll();
    _currentTweener =
        engine::Tweens::To<float>([] { return engine::Time::TimeScale(); },
                                  [this](const float& v) { Set(v); }, info.TimeScale, info.SwitchDuration)
            .SetUpdate(true)
            .SetLink(this)
            .OnComplete([this, callback = std::move(callback)] {
                // Cleared before the callback, which may start another tween; clearing afterwards
                // would lose that tween's handle.
                _currentTweener = {};
                if (callback) callback();
            });
}

void TimeManager::SetDefault(float duration, std::function<void()> callback) {
    SetTimeScale(TimeChangeInfo{DefaultTimeScale, duration}, std::move(callback));
}

void TimeManager::StopAll() {
    if (!_currentTweener.IsActive()) return;
    engine::Tween running = _currentTweener;
    // Cleared before Kill, so a StopAll call made from the completion callback finds nothing
    // active and returns.
    _currentTweener = {};
    running.Kill(true);
}

void TimeManager::Set(float scale) {
    // Negative or non-finite scales are not times; hold them at 0.
    if (!(scale > 0.0f)) scale = 0.0f;
    if (_shouldChangeFixedDelta) {
        // Scaled from the stored default, not the current value, so repeated tween updates do not
        // compound. A default of 0.02 at scale 0.05 gives 0.001.
        engine::Time::SetFixedDeltaTime(_defaultFixedDeltaTime * scale);
        engine::Time::SetMaximumDeltaTime(_defaultMaximumDeltaTime * scale);
    }
    engine::Time::SetTimeScale(scale);
}

}  // namespace Quorvin
