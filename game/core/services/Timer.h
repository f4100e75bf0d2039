#pragma once
// The two timers: Timer ticks in scaled game time (it stands still while the time scale is 0),
// UnscaledTimer in real time. Start registers with CustomUpdater (once, however often it is
// started), Stop unregisters; both take effect at the end of the frame, so a timer started
// during a frame gets its first tick in the next one.
#include "game/core/services/TimerBase.h"

namespace CustomUpdate {

class Timer : public TimerBase {
public:
    using TimerBase::TimerBase;
    void Start() override;
    void Stop() override;

private:
    bool _isRegistered = false;
};

class UnscaledTimer : public TimerBase {
public:
    using TimerBase::TimerBase;
    void Start() override;
    void Stop() override;

private:
    bool _isRegistered = false;
};

}  // namespace CustomUpdate
