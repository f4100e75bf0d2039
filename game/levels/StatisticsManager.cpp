/*
 * Keeps the player's progress in the global save store, one string key per value. Getters read the
 * store with a fallback for a key not yet written, and setters write straight through, so these
 * values have no cached copy to fall out of step. Per-level results differ: Initialize loads them
 * into a map that lookups use, and an accepted change writes the whole map back. When that map
 * loads empty, Initialize rebuilds it from the saved location and level indices.
 */
#include "game/levels/StatisticsManager.h"

#include "engine/save/SaveStore.h"
#include "game/core/locator/GameContainer.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

namespace {
engine::SaveStore& Store() {
    return engine::SaveStore::Global();
}
// T is deduced from the fallback, so the fallback's type also picks the type that is loaded; a
// text value needs a std::string here, not a literal.
template <typename T>
T Get(const char* key, const T& fallback) {
    return Store().Load(key, fallback);
}
template <typename T>
void Put(const char* key, const T& value) {
    Store().Save(key, value);
}
// Shared by the load, the read-back and the write of the results map, which must all use the same
// key.
constexpr const char* kLevelsProgress = "common_levels_progress";
}  // namespace

void StatisticsManager::Initialize() {
    Singleton<StatisticsManager>::Initialize();
    _levelsProgress = Get(kLevelsProgress, std::map<std::string, CommonLevelSaveInfo>{});
    // Runs after the load because SaveLevelProgress compares with the map in memory. Needs the
    // levels manager, whose settings hold the level names.
    if (_levelsProgress.empty() && CommonLevelsManager::HasInstance()) CarryOverOldProgress();
}

void StatisticsManager::CarryOverOldProgress() {
    CommonLevelsManager* manager = CommonLevelsManager::Instance();
    CommonLocationsSettings* settings = manager ? manager->CurrentLocationsSettings() : nullptr;
    // Nothing has been written at this point, so a later Initialize that still finds an empty map
    // tries again.
    if (!settings) return;
    const int locationIndex = CurrentLocationIndex();
    const int levelIndex = CurrentLocationLevelIndex();
    for (int i = 0; i <= locationIndex; ++i) {
        CommonLocationInfo* location = settings->LocationByIndex(i);
        if (!location) continue;
        const int count = static_cast<int>(location->LevelInfos.size());
        // Locations before the current one count as finished, the current one only up to the saved
        // level. With location index 2 and level index 3, every level of locations 0 and 1 and the
        // first three of location 2 are marked completed. The minimum keeps an index beyond the
        // list from reading past its end.
        const int upTo = i < locationIndex ? count : std::min(levelIndex, count);
        for (int l = 0; l < upTo; ++l)
            SaveLevelProgress(location->LevelInfos[static_cast<std::size_t>(l)].Name,
                              CommonLevelSaveInfo::CompletedDefault());
    }
    WriteProgress();
}

void StatisticsManager::WriteProgress() {
    Put(kLevelsProgress, _levelsProgress);
}

// Reads the store, not the map in memory, and returns a copy; changing the result changes no saved
// progress.
std::map<std::string, CommonLevelSaveInfo> StatisticsManager::LevelsProgress() const {
    return Get(kLevelsProgress, std::map<std::string, CommonLevelSaveInfo>{});
}

void StatisticsManager::SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) {
    const CommonLevelSaveInfo stored = ProgressForLevel(levelName);
    // A completed level is replaced only by a strictly higher Progress: after 1.0, another 1.0 is
    // dropped and the first Time stays. A level not yet completed takes whatever comes last, even
    // a lower Progress.
    if (stored.IsCompleted && !(progress.Progress > stored.Progress)) return;
    _levelsProgress[levelName] = progress;
    WriteProgress();
}

CommonLevelSaveInfo StatisticsManager::ProgressForLevel(const std::string& levelName) const {
    auto it = _levelsProgress.find(levelName);
    // A level without an entry reads as Empty, so IsLevelComplete is false for it; the lookup adds
    // nothing to the map.
    return it == _levelsProgress.end() ? CommonLevelSaveInfo::Empty() : it->second;
}

int StatisticsManager::CompletedLevelsCount() const {
    return Get("completed_levels_count", 0);
}
void StatisticsManager::SetCompletedLevelsCount(int v) {
    Put("completed_levels_count", v);
}
int StatisticsManager::CompletedBonusLevelsCount() const {
    return Get("completed_bonus_levels_count", 0);
}
void StatisticsManager::SetCompletedBonusLevelsCount(int v) {
    Put("completed_bonus_levels_count", v);
}
int StatisticsManager::StartedLevelsCount() const {
    return Get("started_levels_count", 0);
}
void StatisticsManager::SetStartedLevelsCount(int v) {
    Put("started_levels_count", v);
}
int StatisticsManager::BattlesCount() const {
    return Get("battles_count", 0);
}
void StatisticsManager::SetBattlesCount(int v) {
    Put("battles_count", v);
}
int StatisticsManager::CurrentLocationIndex() const {
    return Get("current_location_index", 0);
}
void StatisticsManager::SetCurrentLocationIndex(int v) {
    Put("current_location_index", v);
}
int StatisticsManager::CurrentLocationLevelIndex() const {
    return Get("current_location_level_index", 0);
}
void StatisticsManager::SetCurrentLocationLevelIndex(int v) {
    Put("current_location_level_index", v);
}
int StatisticsManager::OpenedGettingSkinsScreenCount() const {
    return Get("opened_getting_skins_screen_count", 0);
}
void StatisticsManager::SetOpenedGettingSkinsScreenCount(int v) {
    Put("opened_getting_skins_screen_count", v);
}
LastCommonLevelSavedProgressInfo StatisticsManager::LastStartedLevelInfo() const {
    // Before the first save this gives Time -1, which marks that no level was running, unlike 0
    // for one just started.
    return Get("last_started_level_info", LastCommonLevelSavedProgressInfo::Empty());
}
void StatisticsManager::SetLastStartedLevelInfo(const LastCommonLevelSavedProgressInfo& v) {
    Put("last_started_level_info", v);
}
AdType StatisticsManager::LastAdType() const {
    return Get("last_ad_type", AdType::None);
}
void StatisticsManager::SetLastAdType(AdType v) {
    Put("last_ad_type", v);
}
std::string StatisticsManager::LastAdPlacement() const {
    return Get("last_ad_placement", std::string());
}
void StatisticsManager::SetLastAdPlacement(const std::string& v) {
    Put("last_ad_placement", v);
}
CurrentLevelAnalyticsInfo StatisticsManager::LastLevelAnalyticsInfo() const {
    return Get("current_Level_Analytics_Info", CurrentLevelAnalyticsInfo{});
}
void StatisticsManager::SetLastLevelAnalyticsInfo(const CurrentLevelAnalyticsInfo& v) {
    Put("current_Level_Analytics_Info", v);
}
std::string StatisticsManager::PlayerName() const {
    std::string fallback = "Player";
    // The default name comes from the texts settings when they can be reached. It is returned but
    // not saved, so an unnamed player follows a later change of that default.
    if (GameContainer* container = GameContainer::Instance())
        if (TextsSettings* texts = container->GetTextsSettings()) fallback = texts->PlayerDefaultName;
    return Get("player_name", fallback);
}
void StatisticsManager::SetPlayerName(const std::string& v) {
    Put("player_name", v);
    // Raised after the write, so a listener that calls PlayerName gets the new name; it is also
    // raised when the name is the same as before.
    OnPlayerNameChanged.Raise();
}
int StatisticsManager::RewardButtonLevelNumber() const {
    return Get("reward_button_level_number", 0);
}
void StatisticsManager::SetRewardButtonLevelNumber(int v) {
    Put("reward_button_level_number", v);
}

}  // namespace Quorvin
