#pragma once
// Records the levels manager and the statistics store exchange: a level's recorded end, the
// in-progress snapshot of a running level and the analytics description of a level.
#include <optional>
#include <string>

#include "engine/data/Archive.h"

namespace Quorvin {

struct CommonLevelSaveInfo {
    float Progress = 0.0f;
    bool IsCompleted = false;
    float Time = 0.0f;  // whole seconds of play

    static CommonLevelSaveInfo Empty() { return {0.0f, false, 0.0f}; }
    static CommonLevelSaveInfo CompletedDefault() { return {1.0f, true, 0.0f}; }
    bool operator==(const CommonLevelSaveInfo&) const = default;
    void Serialize(engine::Archive& ar) {
        ar.Field("Progress", Progress);
        ar.Field("IsCompleted", IsCompleted);
        ar.Field("Time", Time);
    }
};

struct LastCommonLevelSavedProgressInfo {
    int Time = -1;  // whole seconds; 0 or more: a level was running when last saved
    float Progress = -1.0f;

    static LastCommonLevelSavedProgressInfo Empty() { return {-1, -1.0f}; }
    static LastCommonLevelSavedProgressInfo Start() { return {0, 0.0f}; }
    bool operator==(const LastCommonLevelSavedProgressInfo&) const = default;
    void Serialize(engine::Archive& ar) {
        ar.Field("Time", Time);
        ar.Field("Progress", Progress);
    }
};

struct CurrentLevelAnalyticsInfo {
    int LevelNumber = 0;
    std::optional<std::string> LevelName;
    int LevelCount = 0;
    std::optional<std::string> LevelDiff;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::optional<std::string> LevelType;
    std::optional<std::string> LevelGameMode;
    float Progress = 0.0f;
    bool IsWin = false;
    int PlayTime = 0;
    std::optional<std::string> Result;

    bool operator==(const CurrentLevelAnalyticsInfo&) const = default;
    void Serialize(engine::Archive& ar) {
        ar.Field("LevelNumber", LevelNumber);
        ar.Field("LevelName", LevelName);
        ar.Field("LevelCount", LevelCount);
        ar.Field("LevelDiff", LevelDiff);
        ar.Field("LevelLoop", LevelLoop);
        ar.Field("LevelRandom", LevelRandom);
        ar.Field("LevelType", LevelType);
        ar.Field("LevelGameMode", LevelGameMode);
        ar.Field("Progress", Progress);
        ar.Field("IsWin", IsWin);
        ar.Field("PlayTime", PlayTime);
        ar.Field("Result", Result);
    }
};

}  // namespace Quorvin
