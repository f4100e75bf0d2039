/*
 * Picks the coin reward row for a play time, taking the time from the levels manager when the
 * caller gives none.
 */
#include "game/flow/WinRewardSettings.h"

#include "engine/base/Log.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

WinRewardInfo WinRewardSettings::GetReward(int time) const {
    if (_infos.empty()) {
        engine::Log::Error("WinRewardSettings " + Name() + " has no rows: the win pays 0");
        return {};
    }
    // Searching from the end finds the latest matching row, which needs `_infos` sorted by
    // ascending PlayTime. With rows at 10, 30 and 60, a time of 45 gives the 30 row, and 5 falls
    // through to the first.
    for (auto it = _infos.rbegin(); it != _infos.rend(); ++it)
        if (it->PlayTime <= time) return *it;
    return _infos.front();
}

WinRewardInfo WinRewardSettings::Reward() const {
    const int seconds = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CompleteLevelTime : 0;
    return GetReward(seconds);
}

void WinRewardSettings::OnAfterLoad() {
    if (_infos.empty()) engine::Log::Error("WinRewardSettings " + Name() + " has no rows; add at least one");
}

void RegisterWinRewardTypes() { engine::TypeRegistry<engine::ScriptableObject>::Register<WinRewardSettings>(); }

}  // namespace Quorvin
