/*
 * Refuses repeated events by keeping a map entry for each locked key until its timer erases it.
 */
#include "game/core/haptics/MulticallLockerManager.h"

#include <cmath>

#include "game/core/services/DelayManager.h"

namespace Quorvin {

// Pending timers capture this object, so they are stopped before the map goes.
MulticallLockerManager::~MulticallLockerManager() {
    if (!DelayManager::HasInstance()) return;
    if (DelayManager* delays = DelayManager::Instance())
        for (auto& [key, handle] : _currentRunLockers)
            delays->StopExecuter(handle);
}

bool MulticallLockerManager::TryPlay(const MulticallInfo& info) {
    if (info.Key.empty()) return true;
    if (IsLocked(info.Key)) return false;
    // Lock times below one millionth of a second, negative or NaN pass without a timer; 0.05
    // locks.
    if (std::fabs(info.LockTime) < 1e-6f || info.LockTime < 0.0f || std::isnan(info.LockTime)) return true;
    const std::string key = info.Key;
    _currentRunLockers[key] = DelayManager::Instance()->ExecuteInTimeUnscaled(
        info.LockTime, [this, key] { _currentRunLockers.erase(key); }, this);
    return true;
}

}  // namespace Quorvin
