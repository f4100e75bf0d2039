#pragma once
// The per-key play throttle: the first TryPlay with a key passes and locks the key for its lock
// time in real seconds (so it runs on at time scale 0); calls with a locked key are refused and
// change nothing. An empty key, and a lock time of 0 or less, always pass and lock nothing.
#include <string>
#include <unordered_map>

#include "engine/runtime/Routine.h"
#include "game/core/haptics/MulticallInfo.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class MulticallLockerManager : public Singleton<MulticallLockerManager> {
public:
    ~MulticallLockerManager() override;

    bool TryPlay(const MulticallInfo& info);
    bool IsLocked(const std::string& key) const { return _currentRunLockers.count(key) > 0; }

private:
    std::unordered_map<std::string, engine::RoutineHandle> _currentRunLockers;
};

struct MulticallLockerUtils {
    static bool TryPlay(const MulticallInfo& info) {
        return MulticallLockerManager::Instance()->TryPlay(info);
    }
};

}  // namespace Quorvin
