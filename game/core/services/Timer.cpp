/*
 * Ties each timer's running state to one CustomUpdater entry: _isRegistered blocks a second
 * registration, which would tick the timer twice a frame, while the base call still restarts the
 * count.
 */
#include "game/core/services/Timer.h"

#include "game/core/services/CustomUpdater.h"

namespace CustomUpdate {

void Timer::Start() {
    TimerBase::Start();
    if (_isRegistered) return;
    _isRegistered = true;
    Quorvin::CustomUpdater::Instance()->Register(this);
}

// Also reached from TimerBase::Tick on completion, so finished timers leave the list.
void Timer::Stop() {
    TimerBase::Stop();
    if (!_isRegistered) return;
    _isRegistered = false;
    Quorvin::CustomUpdater::Instance()->Unregister(this);
}

void UnscaledTimer::Start() {
    TimerBase::Start();
    if (_isRegistered) return;
    _isRegistered = true;
    Quorvin::CustomUpdater::Instance()->RegisterUnscaled(this);
}

void UnscaledTimer::Stop() {
    TimerBase::Stop();
    if (!_isRegistered) return;
    _isRegistered = false;
    Quorvin::CustomUpdater::Instance()->UnregisterUnscaled(this);
}

}  // namespace CustomUpdate
