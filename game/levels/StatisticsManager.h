#pragma once
// The persistent statistics store: per-level results (read once, held in memory, written whole
// after each change), the level counters, the position in the location sequence, the running
// level's snapshot, the last level's analytics record, the last ad, the player's name and the
// win-screen reward counter. Every value but the results map is read from the save store on each
// get and written on each set; the consent-flow flag lives in memory only.
#include <map>
#include <string>

#include "engine/base/Event.h"
#include "game/core/singletons/Singleton.h"
#include "game/levels/LevelRecords.h"

namespace Quorvin {

enum class AdType : int { None = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };

class StatisticsManager : public Singleton<StatisticsManager> {
public:
    engine::Event<> OnPlayerNameChanged;
    bool IsAcceptedConsentFlow = false;

    void Initialize() override;

    std::map<std::string, CommonLevelSaveInfo> LevelsProgress() const;
    int CompletedLevelsCount() const;
    void SetCompletedLevelsCount(int v);
    int CompletedBonusLevelsCount() const;
    void SetCompletedBonusLevelsCount(int v);
    int FullCompletedLevelsCount() const { return CompletedLevelsCount() + CompletedBonusLevelsCount(); }
    int StartedLevelsCount() const;
    void SetStartedLevelsCount(int v);
    int BattlesCount() const;
    void SetBattlesCount(int v);
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int v);
    int CurrentLocationLevelIndex() const;
    void SetCurrentLocationLevelIndex(int v);
    int OpenedGettingSkinsScreenCount() const;
    void SetOpenedGettingSkinsScreenCount(int v);
    LastCommonLevelSavedProgressInfo LastStartedLevelInfo() const;
    void SetLastStartedLevelInfo(const LastCommonLevelSavedProgressInfo& v);
    AdType LastAdType() const;
    void SetLastAdType(AdType v);
    std::string LastAdPlacement() const;
    void SetLastAdPlacement(const std::string& v);
    CurrentLevelAnalyticsInfo LastLevelAnalyticsInfo() const;
    void SetLastLevelAnalyticsInfo(const CurrentLevelAnalyticsInfo& v);
    std::string PlayerName() const;
    void SetPlayerName(const std::string& v);
    int RewardButtonLevelNumber() const;
    void SetRewardButtonLevelNumber(int v);

    void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress);
    CommonLevelSaveInfo ProgressForLevel(const std::string& levelName) const;
    bool IsLevelComplete(const std::string& levelName) const {
        return ProgressForLevel(levelName).IsCompleted;
    }

private:
    void CarryOverOldProgress();
    void WriteProgress();

    std::map<std::string, CommonLevelSaveInfo> _levelsProgress;
};

}  // namespace Quorvin
