#pragma once
// Count-up timers driven by CustomUpdater: a tick adds the elapsed time, raises OnTick with it
// and, once the duration is reached, stops the timer and raises OnComplete (one-shot: its
// handlers are taken out before they run, so one may restart the timer and subscribe again).
// OnTick handlers stay across restarts.
#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "game/core/services/ICustomUpdate.h"

namespace CustomUpdate {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual engine::EventToken AddOnComplete(std::function<void()> handler) = 0;
    virtual void RemoveOnComplete(engine::EventToken token) = 0;
    virtual engine::EventToken AddOnTick(std::function<void(float)> handler) = 0;
    virtual void RemoveOnTick(engine::EventToken token) = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

class TimerBase : public engine::Trackable, public ITimer, public Quorvin::ICustomUpdate {
public:
    // `time`: the duration in seconds.
    explicit TimerBase(float time) : endValue(time) {}

    engine::Event<> OnComplete;
    // The elapsed time of one tick (not the total).
    engine::Event<float> OnTick;

    engine::EventToken AddOnComplete(std::function<void()> handler) override;
    void RemoveOnComplete(engine::EventToken token) override;
    engine::EventToken AddOnTick(std::function<void(float)> handler) override;
    void RemoveOnTick(engine::EventToken token) override;

    // Counts from 0.
    void Start() override;
    void Pause() override { isRunning = false; }
    void Resume() override { isRunning = true; }
    // Back to 0, not running.
    void Stop() override;
    void CustomUpdate(float elapsed) override;

    void SwitchRunningState(bool flag) { isRunning = flag; }
    void Reset(bool shouldRun);
    // One tick of the whole duration.
    void Complete() { Tick(endValue); }
    bool IsRunning() const { return isRunning; }
    float CurrentValue() const { return currentValue; }
    float EndValue() const { return endValue; }

protected:
    void Tick(float elapsed);

    bool isRunning = false;
    float endValue = 0.0f;
    float currentValue = 0.0f;
};

}  // namespace CustomUpdate
