/*
 * Switches an object off when the time scale is set to zero and on again when it returns to the
 * default. It listens to TimeManager's events only while enabled; tweened changes raise neither
 * event and so do not reach it.
 */
#include "game/core/time/TimeScaleHandler.h"

#include "game/core/time/TimeManager.h"

namespace Quorvin {

void TimeScaleHandler::OnEnable() {
    TimeManager* manager = TimeManager::Instance();
    manager->OnZeroTimeScaleSet.Subscribe(this, &TimeScaleHandler::ZeroTimeScaleSet);
    manager->OnDefaultTimeScaleSet.Subscribe(this, &TimeScaleHandler::DefaultTimeScaleSet);
}

void TimeScaleHandler::OnDisable() {
    if (!TimeManager::HasInstance()) return;
    TimeManager* manager = TimeManager::Instance();
    manager->OnZeroTimeScaleSet.Unsubscribe(this, &TimeScaleHandler::ZeroTimeScaleSet);
    manager->OnDefaultTimeScaleSet.Unsubscribe(this, &TimeScaleHandler::DefaultTimeScaleSet);
}

void TimeScaleHandler::ZeroTimeScaleSet() {
    _wasZero = true;
    SwitchActivity(false);
}

void TimeScaleHandler::DefaultTimeScaleSet() {
    // Skips default events that follow no zero. Going from 0 to 0.5 to 1 with immediate changes
    // switches on only at 1, because 0.5 raises no event.
    if (!_wasZero) return;
    _wasZero = false;
    SwitchActivity(true);
}

}  // namespace Quorvin
