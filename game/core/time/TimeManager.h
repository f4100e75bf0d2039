#pragma once
// The only writer of the engine's time scale. Changes apply at once (raising the zero/default
// events first) or as a real-time tween (which finishes even at scale 0 and raises nothing).
// While the scene locator allows it, the physics step and the maximum frame time follow the
// scale: both are their values at creation times the scale, so scale 0 stops physics and never
// divides by zero. At most one scale tween runs; any new change first completes it.
#include <functional>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "game/core/singletons/Singleton.h"
#include "game/core/time/TimeChangeInfo.h"

namespace Quorvin {

class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr float DefaultTimeScale = 1.0f;
    static constexpr float ZeroTimeScale = 0.0f;

    engine::Event<> OnZeroTimeScaleSet;
    engine::Event<> OnDefaultTimeScaleSet;

    void Initialize() override;

    float CurrentValue() const;

    void SetTimeScale(float value);
    void SetTimeScaleImmediate(float value) { SetTimeScale(value); }
    void SetDefaultImmediate() { SetTimeScale(DefaultTimeScale); }
    void SetZeroImmediate() { SetTimeScale(ZeroTimeScale); }

    void SetTimeScale(const TimeChangeInfo& info, std::function<void()> callback = {});
    void SetDefault(float duration, std::function<void()> callback = {});

    // Completes a running scale tween at once (end value applied, its callback run).
    void StopAll();

    bool IsSwitching() const { return _currentTweener.IsActive(); }
    float DefaultFixedDeltaTime() const { return _defaultFixedDeltaTime; }

private:
    void Set(float scale);

    float _defaultFixedDeltaTime = 0.02f;
    float _defaultMaximumDeltaTime = 1.0f / 3.0f;
    bool _shouldChangeFixedDelta = true;
    engine::Tween _currentTweener;
};

}  // namespace Quorvin
