#pragma once
// The levels singleton: chooses the next level from the saved position, creates it in the
// requested steps (old level destroyed, location look applied, template instantiated, initialized),
// starts it, records its end and counters in the statistics store and sends "level_start" and
// "level_finish" (each followed by a flush of every analytics back end). A level that was running
// at the last pause and never finished is reported once as "leave" by the next creation.
// Creation ends with false (and an error naming the level) when the template yields no level.
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Lifetime.h"
#include "engine/runtime/Task.h"
#include "game/core/analytics/AnalyticsTypes.h"
#include "game/core/locator/ILevelSceneSource.h"
#include "game/core/singletons/DataSaverMonoBehaviour.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLocationsSettings.h"
#include "game/levels/LevelRecords.h"

namespace Quorvin {

class AnalyticsManager;

enum class CommonLevelCreateConfig : int {
    None = 0,
    DestroyOldLevel = 1,
    CreateNewLevel = 2,
    ApplyLocationSkybox = 4,
    ApplyLocationEnvironmentColor = 8,
    ApplyLocationFog = 16,
    InitializeLevel = 32,
    All = -1
};
constexpr CommonLevelCreateConfig operator&(CommonLevelCreateConfig a, CommonLevelCreateConfig b) {
    return static_cast<CommonLevelCreateConfig>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CommonLevelCreateConfig operator~(CommonLevelCreateConfig a) {
    return static_cast<CommonLevelCreateConfig>(~static_cast<int>(a));
}
constexpr bool HasStep(CommonLevelCreateConfig config, CommonLevelCreateConfig step) {
    return (static_cast<int>(config) & static_cast<int>(step)) != 0;
}

struct CommonCreateLevelInfo {
    CommonLocationInfo* LocationInfo = nullptr;  // none: the current location
    CommonLevelInfo* LevelInfo = nullptr;        // none: the location's current level
    CommonLevelCreateConfig Config = CommonLevelCreateConfig::All;
    bool IsLevelReplay = false;
    bool ShouldLoadAsync = false;

    static std::shared_ptr<CommonCreateLevelInfo> Default() {
        return std::make_shared<CommonCreateLevelInfo>();
    }
};

class CommonLevelsManager : public DataSaverMonoBehaviour<CommonLevelsManager>, public ILevelSceneSource {
public:
    void Initialize() override;
    void OnDestroy() override;

    // True once the level exists (or when the request creates none); false after a failed creation.
    virtual engine::Task<bool> CreateLevel(std::shared_ptr<CommonCreateLevelInfo> info = nullptr);
    engine::Task<bool> CreateLevelAsync(std::shared_ptr<CommonCreateLevelInfo> info = nullptr);
    virtual void DestroyCurrentLevel();
    virtual engine::Task<bool> CreateNewLevel(std::shared_ptr<CommonCreateLevelInfo> info);
    virtual void PostLevelCreated() {}
    virtual engine::Task<bool> RestartLevel();
    virtual void StartLevel();
    virtual void DisposeCurrentLevel();
    virtual void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info);
    virtual void EditStartEventData(AnalyticsParameters& /*parameters*/) {}
    virtual void EditFinishEventData(AnalyticsParameters& /*parameters*/) {}
    virtual CurrentLevelAnalyticsInfo EditFinishAnalyticsProgress(const CurrentLevelAnalyticsInfo& info) {
        return info;
    }

    void SaveData() override;
    void LoadData() override {}

    CommonLevel* CurrentLevel() const { return _currentLevel.Get(); }
    template <typename T>
    T* GetCurrentLevel() const {
        return dynamic_cast<T*>(_currentLevel.Get());
    }
    template <typename T>
    static T* SpecificInstance() {
        return dynamic_cast<T*>(Instance());
    }
    CommonLocationsSettings* CurrentLocationsSettings() const { return _currentLocationsSettings.Get(); }
    CurrentLevelAnalyticsInfo CurrentLevelAnalytics() const { return _currentLevelAnalytics; }
    int CompleteLevelTime = 0;
    CommonLevelInfo* CurrentLevelInfo = nullptr;
    CommonLocationInfo* CurrentLocationInfo = nullptr;
    bool IsReplayLevel() const { return _currentCreateLevelInfo && _currentCreateLevelInfo->IsLevelReplay; }
    void SetCameraColor(engine::Color color);

    // The scene locator's view of the current level.
    bool HasCurrentLevel() const override { return static_cast<bool>(_currentLevel); }
    CameraController* CurrentCameraController() const override;
    engine::Transform* CurrentSpawnObjectsRoot() const override;
    engine::Transform* CurrentPlayableGameCenterPoint() const override;

protected:
    void InvokeFinishEvent(CurrentLevelAnalyticsInfo info);
    static AnalyticsParameters LevelParameters(const CurrentLevelAnalyticsInfo& info);

    AnalyticsManager* _analyticsManagerInstance = nullptr;
    engine::Ref<CommonLevel> _currentLevel;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    std::shared_ptr<CommonCreateLevelInfo> _currentCreateLevelInfo;
    LastCommonLevelSavedProgressInfo _currentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Empty();
    engine::Ref<CommonLocationsSettings> _currentLocationsSettings;

private:
    void ReportPendingLeave();
};

}  // namespace Quorvin
