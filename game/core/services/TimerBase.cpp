/*
 * Counts elapsed time up to endValue and raises the tick and completion events, with CustomUpdate
 * ignoring ticks while not running.
 */
#include "game/core/services/TimerBase.h"

namespace CustomUpdate {

engine::EventToken TimerBase::AddOnComplete(std::function<void()> handler) {
    return OnComplete.Subscribe(std::move(handler));
}
void TimerBase::RemoveOnComplete(engine::EventToken token) {
    OnComplete.Unsubscribe(token);
}
engine::EventToken TimerBase::AddOnTick(std::function<void(float)> handler) {
    return OnTick.Subscribe(std::move(handler));
}
void TimerBase::RemoveOnTick(engine::EventToken token) {
    OnTick.Unsubscribe(token);
}

void TimerBase::Start() {
    currentValue = 0.0f;
    isRunning = true;
}

void TimerBase::Stop() {
    currentValue = 0.0f;
    isRunning = false;
}

void TimerBase::Reset(bool shouldRun) {
    currentValue = 0.0f;
    isRunning = shouldRun;
}

void TimerBase::CustomUpdate(float elapsed) {
    if (isRunning) Tick(elapsed);
}

void TimerBase::Tick(float elapsed) {
    currentValue += elapsed;
    engine::LifeWeak alive = Lifetime();
    OnTick.Raise(elapsed);
    if (alive.expired()) return;  // a handler disposed the timer
    // Read after OnTick, so a handler that reset the count puts off completion.
    if (currentValue >= endValue) {
        // Stopping first lets a completion handler restart the timer. Overshoot is dropped:
        // 0.25-second ticks finish a 0.3-second timer at 0.5.
        Stop();
        OnComplete.RaiseAndClear();
    }
}

}  // namespace CustomUpdate
