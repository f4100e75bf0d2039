/*
 * Carries a level request through to a running level, its analytics and the saved counters.
 * CreateLevel fills the gaps in the request, removes the old level and lets CreateNewLevel build
 * the new one along with an analytics record. StartLevel, the finish listener, RestartLevel and
 * ReportPendingLeave all work from that record, so a level has to be created before it is started.
 * Wins, losses, restarts and leaves share InvokeFinishEvent. SaveData stores a snapshot of a
 * running level, and finishing or restarting clears it so that the next creation does not report a
 * leave.
 */
#include "game/levels/CommonLevelsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/startup/GameManager.h"
#include "game/core/utils/MathUtils.h"
#include "game/levels/StatisticsManager.h"

namespace Quorvin {

namespace {
// Works byte by byte. The lambda takes unsigned char because tolower is undefined for negative
// values, which a plain char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// An unset value becomes an empty string, so the event keeps the same keys whether or not the
// field was filled.
std::string Text(const std::optional<std::string>& s) {
    return s.value_or(std::string());
}
}  // namespace

void CommonLevelsManager::Initialize() {
    DataSaverMonoBehaviour<CommonLevelsManager>::Initialize();
    // Without a game manager the settings stay unset, which is why later uses test the settings
    // pointer first.
    if (GameManager::HasInstance())
        if (GameManager* manager = GameManager::Instance())
            _currentLocationsSettings = manager->GetConfig<CommonLocationsSettings>();
    _analyticsManagerInstance = AnalyticsManager::Instance();
    GameContainer::SetLevelSource(this);
}

void CommonLevelsManager::OnDestroy() {
    // Clears the source only if it is still this object, so a manager that registered later is not
    // unhooked by the end of an earlier one.
    if (GameContainer::LevelSource() == this) GameContainer::SetLevelSource(nullptr);
}

// --- creation -------------------------------------------------------------------------------

engine::Task<bool> CommonLevelsManager::CreateLevel(std::shared_ptr<CommonCreateLevelInfo> info) {
    if (!info) info = CommonCreateLevelInfo::Default();
    // Keeps the shared object itself, not a copy: the location and level filled in below show up
    // here and in the caller's request, and IsReplayLevel reads it when the level finishes.
    _currentCreateLevelInfo = info;
    CommonLocationsSettings* settings = _currentLocationsSettings.Get();
    if (!info->LocationInfo && settings) info->LocationInfo = settings->CurrentLocation();
    // Depends on the step above, since the current level is looked up inside the chosen location.
    // A request that names a level but no location still gets the current location.
    if (!info->LevelInfo && info->LocationInfo) info->LevelInfo = info->LocationInfo->CurrentLevel();

    bool created = true;
    // Must come before creation, because CreateNewLevel overwrites both _currentLevel and
    // CurrentLevelInfo, which the teardown reads.
    if (HasStep(info->Config, CommonLevelCreateConfig::DestroyOldLevel)) DestroyCurrentLevel();
    if (HasStep(info->Config, CommonLevelCreateConfig::CreateNewLevel)) {
        // The manager can be destroyed while the level loads. The token is taken before the wait
        // and tested after it, so that no member is touched on a dead object.
        const engine::LifeWeak alive = Lifetime();
        engine::Task<bool> making = CreateNewLevel(info);
        created = co_await making;
        if (alive.expired()) co_return false;
    }
    // Runs after creation because the leave report is built from the analytics record that
    // creation has just filled.
    ReportPendingLeave();
    co_return created;
}

engine::Task<bool> CommonLevelsManager::CreateLevelAsync(std::shared_ptr<CommonCreateLevelInfo> info) {
    if (!info) info = CommonCreateLevelInfo::Default();
    // Sets the flag on the caller's own request object, so a request that is used again stays
    // asynchronous.
    info->ShouldLoadAsync = true;
    engine::Task<bool> creating = CreateLevel(info);
    const bool created = co_await creating;
    co_return created;
}

void CommonLevelsManager::ReportPendingLeave() {
    StatisticsManager& stats = *StatisticsManager::Instance();
    const LastCommonLevelSavedProgressInfo last = stats.LastStartedLevelInfo();
    // A negative time marks that no run is pending.
    if (last.Time < 0) return;
    // Cleared before the event goes out, so the same run cannot be reported twice; last is a copy
    // and keeps its values.
    stats.SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty());
    CurrentLevelAnalyticsInfo leave = _currentLevelAnalytics;
    // The record already counts the level about to start, while the leave belongs to the start
    // before it. With 8 starts so far the new record holds 9, and the leave is sent as 8.
    leave.LevelCount -= 1;
    leave.Progress = last.Progress;
    leave.IsWin = false;
    leave.PlayTime = last.Time;
    leave.Result = "leave";
    InvokeFinishEvent(leave);
}

void CommonLevelsManager::DestroyCurrentLevel() {
    CommonLevel* level = _currentLevel.Get();
    if (!level) return;
    // Has to run while _currentLevel is still set, because DisposeCurrentLevel finds the level
    // through it.
    DisposeCurrentLevel();
    engine::Object::Destroy(level->GetGameObject());
    if (CurrentLevelInfo) CurrentLevelInfo->Dispose();
    _currentLevel = nullptr;
}

void CommonLevelsManager::DisposeCurrentLevel() {
    CommonLevel* level = _currentLevel.Get();
    if (!level) return;
    level->Dispose();
    // The listener goes only after Dispose, so a finish raised during Dispose would still be
    // handled. The subscription must be removed with the same object and method that
    // CreateNewLevel passed.
    level->OnLevelFinished.Unsubscribe(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
}

// Applies the location's look, gets the template, copies it into the scene and fills the analytics
// record. The look and the two current info pointers are already changed when a later step fails
// and returns false.
engine::Task<bool> CommonLevelsManager::CreateNewLevel(std::shared_ptr<CommonCreateLevelInfo> info) {
    CommonLocationInfo* location = info->LocationInfo;
    CommonLevelInfo* levelInfo = info->LevelInfo;
    if (location) {
        if (HasStep(info->Config, CommonLevelCreateConfig::ApplyLocationSkybox))
            engine::RenderSettings::SetSkybox(location->SkyboxMaterial);
        if (HasStep(info->Config, CommonLevelCreateConfig::ApplyLocationEnvironmentColor))
            engine::RenderSettings::SetAmbientLight(location->EnvironmentColor);
        if (HasStep(info->Config, CommonLevelCreateConfig::ApplyLocationFog))
            RendererUtils::Apply(location->FogConfiguration, -1.0f);
    }
    // Set even when null, in which case InvokeFinishEvent skips saving progress by level name.
    CurrentLevelInfo = levelInfo;
    CurrentLocationInfo = location;
    if (!levelInfo) {
        engine::Log::Error(
            "CommonLevelsManager: no level to create (the locations settings have no playable level)");
        co_return false;
    }

    CommonLevel* prototype = nullptr;
    if (info->ShouldLoadAsync) {
        // Same guard as in CreateLevel: the code below writes members, so it may run only if the
        // manager outlived the load.
        const engine::LifeWeak alive = Lifetime();
        engine::Task<CommonLevel*> loading = levelInfo->LoadAsync();
        prototype = co_await loading;
        if (alive.expired()) co_return false;
    } else {
        prototype = levelInfo->Load();
    }
    if (!prototype) {
        engine::Log::Error("CommonLevelsManager: level \"" + levelInfo->Name +
                           "\" has no level template to create");
        co_return false;
    }
    CommonLevel* level = engine::Instantiate(prototype);
    if (!level) {
        engine::Log::Error("CommonLevelsManager: level \"" + levelInfo->Name + "\" could not be copied");
        co_return false;
    }
    _currentLevel = level;
    level->OnLevelFinished.Subscribe(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);

    StatisticsManager& stats = *StatisticsManager::Instance();
    CommonLocationsSettings* settings = _currentLocationsSettings.Get();
    if (info->IsLevelReplay && settings)
        level->LevelIndex = settings->LevelNumber(CurrentLocationInfo, CurrentLevelInfo) - 1;
    else
        level->LevelIndex = stats.FullCompletedLevelsCount();

    // Comes after LevelIndex is set, so an Initialize override can read it, and before the record,
    // so a type or difficulty chosen there reaches analytics.
    if (HasStep(info->Config, CommonLevelCreateConfig::InitializeLevel)) level->Initialize();

    CurrentLevelAnalyticsInfo record;
    record.LevelNumber = level->LevelIndex + 1;
    // The name comes from the template object, not from the copy in the scene.
    record.LevelName = Lower(prototype->GetGameObject()->Name());
    // StartLevel raises the saved counter later, so the number of this coming start is one above
    // it now.
    record.LevelCount = stats.StartedLevelsCount() + 1;
    record.LevelDiff = level->LevelDifficulty();
    const int full = stats.FullCompletedLevelsCount();
    const int tutorial = settings ? settings->TutorialLevelsCount() : 0;
    const int all = settings ? settings->LevelsCount() : 0;
    const int looping = all - tutorial;
    // Counts passes over the non-tutorial levels. With 15 levels, 5 of them tutorials, and 27
    // completed, (27 - 5) / 10 = 2.2 rounds down to 2, giving loop 3. During the tutorial the max
    // keeps the numerator at 0, so the loop is 1; with no looping levels the division is skipped.
    const float passes =
        looping > 0 ? static_cast<float>(std::max(0, full - tutorial)) / static_cast<float>(looping) : 0.0f;
    record.LevelLoop = MathUtils::RoundToInt(passes, ValueRoundType::RoundDown) + 1;
    record.LevelRandom = false;
    record.LevelType = Lower(level->LevelType());
    record.LevelGameMode = level->LevelGameMode();
    _currentLevelAnalytics = record;
    stats.SetLastLevelAnalyticsInfo(record);
    // Called last, so an override sees the finished record and the current level.
    PostLevelCreated();
    co_return true;
}

// --- start and finish ----------------------------------------------------------------------

AnalyticsParameters CommonLevelsManager::LevelParameters(const CurrentLevelAnalyticsInfo& info) {
    AnalyticsParameters map = AnalyticsParameters::object();
    map["level_number"] = info.LevelNumber;
    map["level_name"] = Text(info.LevelName);
    map["level_count"] = info.LevelCount;
    map["level_diff"] = Text(info.LevelDiff);
    map["level_loop"] = info.LevelLoop;
    map["level_random"] = info.LevelRandom;
    map["level_type"] = Text(info.LevelType);
    map["game_mode"] = Text(info.LevelGameMode);
    return map;
}

void CommonLevelsManager::StartLevel() {
    _currentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Start();
    StatisticsManager& stats = *StatisticsManager::Instance();
    // Brings the counter level with the LevelCount recorded at creation: 7 becomes 8, and the
    // record already says 8.
    stats.SetStartedLevelsCount(stats.StartedLevelsCount() + 1);
    AnalyticsParameters map = LevelParameters(_currentLevelAnalytics);
    EditStartEventData(map);
    if (_analyticsManagerInstance) {
        _analyticsManagerInstance->SendEvent("level_start", map, AnalyticsType::CustomEvents);
        _analyticsManagerInstance->ForceSendAllEvents();
    }
    // The event is sent before the level starts, so anything the level reports while starting
    // comes after "level_start".
    if (CommonLevel* level = _currentLevel.Get()) level->StartLevel();
}

// Listener on the current level. It completes the record, reports it and, for a win that is not a
// replay, moves the saved position forward.
void CommonLevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    StatisticsManager& stats = *StatisticsManager::Instance();
    // Drops any snapshot left by SaveData, otherwise the next creation would report this finished
    // level as left.
    stats.SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty());
    CommonLevel* level = _currentLevel.Get();
    _currentLevelAnalytics.IsWin = info.IsWin;
    _currentLevelAnalytics.Progress = level ? level->Progress() : 0.0f;
    // The cast cuts off the fraction, so 42.9 is recorded as 42.
    _currentLevelAnalytics.PlayTime = level ? static_cast<int>(level->PlayTime()) : 0;
    _currentLevelAnalytics.Result = info.IsWin ? "win" : "lose";
    InvokeFinishEvent(_currentLevelAnalytics);
    CompleteLevelTime = _currentLevelAnalytics.PlayTime;
    if (info.IsWin && !IsReplayLevel()) {
        // A bonus win goes to its own counter only when the settings ask for it; otherwise it
        // counts as a normal completed level.
        CommonLocationsSettings* settings = _currentLocationsSettings.Get();
        if (settings && settings->UseAnotherCounterForBonusLevel() && level &&
            level->LevelType() == LevelTypes::Bonus)
            stats.SetCompletedBonusLevelsCount(stats.CompletedBonusLevelsCount() + 1);
        else
            stats.SetCompletedLevelsCount(stats.CompletedLevelsCount() + 1);
        // Moves on for both kinds of win and may step past the location's last level.
        // CurrentLocation deals with that at the next lookup.
        stats.SetCurrentLocationLevelIndex(stats.CurrentLocationLevelIndex() + 1);
    }
}

void CommonLevelsManager::InvokeFinishEvent(CurrentLevelAnalyticsInfo info) {
    // Saves the values as they were passed in. The edit hook below changes only what analytics
    // receives, not the stored progress.
    if (CurrentLevelInfo)
        StatisticsManager::Instance()->SaveLevelProgress(
            CurrentLevelInfo->Name, {info.Progress, info.IsWin, static_cast<float>(info.PlayTime)});
    const CurrentLevelAnalyticsInfo report = EditFinishAnalyticsProgress(info);
    AnalyticsParameters map = LevelParameters(report);
    // Progress is a fraction and is sent as text in percent without decimals, so 0.5 becomes "50".
    map["progress"] = engine::FormatNumber(static_cast<double>(report.Progress) * 100.0, "N0");
    map["time"] = report.PlayTime;
    map["result"] = Text(report.Result);
    // Runs on the complete map, so an override can change or remove the finish fields too.
    EditFinishEventData(map);
    if (_analyticsManagerInstance) {
        _analyticsManagerInstance->SendEvent("level_finish", map, AnalyticsType::CustomEvents);
        _analyticsManagerInstance->ForceSendAllEvents();
    }
}

engine::Task<bool> CommonLevelsManager::RestartLevel() {
    // Clears the snapshot first, so the creation below does not add a "leave" to the "restart"
    // sent here.
    StatisticsManager::Instance()->SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty());
    if (CommonLevel* level = _currentLevel.Get())
        _currentLevelAnalytics.PlayTime = static_cast<int>(level->PlayTime());
    _currentLevelAnalytics.Result = "restart";
    // Must precede CreateLevel, which replaces both the record and CurrentLevelInfo with those of
    // the new level.
    InvokeFinishEvent(_currentLevelAnalytics);
    engine::Task<bool> creating = CreateLevel();
    const bool created = co_await creating;
    co_return created;
}

void CommonLevelsManager::SaveData() {
    CommonLevel* level = _currentLevel.Get();
    // Only a running level leaves a snapshot; one that is merely created or already finished must
    // not be reported as left later.
    if (!level || level->CurrentState() != CommonLevelState::Started) return;
    _currentLevelProgressInfo.Time = static_cast<int>(level->PlayTime());
    _currentLevelProgressInfo.Progress = level->Progress();
    StatisticsManager::Instance()->SetLastStartedLevelInfo(_currentLevelProgressInfo);
}

void CommonLevelsManager::SetCameraColor(engine::Color color) {
    // Does nothing when there is no level, camera controller or camera.
    if (CameraController* rig = CurrentCameraController())
        if (engine::Camera* camera = rig->CurrentCamera()) camera->SetBackgroundColor(color);
}

CameraController* CommonLevelsManager::CurrentCameraController() const {
    CommonLevel* level = _currentLevel.Get();
    return level ? level->GetCameraController() : nullptr;
}

engine::Transform* CommonLevelsManager::CurrentSpawnObjectsRoot() const {
    CommonLevel* level = _currentLevel.Get();
    return level ? level->SpawnObjectsRoot() : nullptr;
}

engine::Transform* CommonLevelsManager::CurrentPlayableGameCenterPoint() const {
    CommonLevel* level = _currentLevel.Get();
    return level ? level->PlayableGameCenterPoint() : nullptr;
}

}  // namespace Quorvin
