/*
 * Finds levels and locations from the saved position and numbers them across two lists, tutorials
 * first and then locations that repeat without end. CurrentLocation turns the saved location index
 * into a location and moves the saved position on when that location is used up; CurrentLevel then
 * picks the level inside it. Lookups return pointers into the vectors, and LevelNumber compares
 * those addresses, so the lists must not be resized while such pointers are held.
 */
#include "game/levels/CommonLocationsSettings.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/StatisticsManager.h"

namespace Quorvin {

// --- one level ------------------------------------------------------------------------------

CommonLevel* CommonLevelInfo::Load() {
    // Reads the asset the link already holds, and gives null without a link; LoadAsync is the
    // variant that waits for loading first.
    return LevelPrefabAsset ? LevelPrefabAsset->GetLoadedAssetAs<CommonLevel>() : nullptr;
}

engine::Task<CommonLevel*> CommonLevelInfo::LoadAsync() {
    if (!LevelPrefabAsset) co_return nullptr;
    std::shared_ptr<ResourceAssetLink> link = LevelPrefabAsset;  // kept alive over the wait
    engine::Task<> loading = link->LoadAsyncTask();
    co_await loading;
    co_return link->GetLoadedAssetAs<CommonLevel>();
}

void CommonLevelInfo::Dispose() {
    if (LevelPrefabAsset) LevelPrefabAsset->Dispose();
}

void CommonLevelInfo::Refresh(int number, bool /*force*/) {
    Number = number;
    // An empty GUID does not overwrite the stored one, so _lastGuid keeps the last known asset
    // after the link is emptied.
    if (LevelPrefabAsset && !LevelPrefabAsset->AssetGuid.empty()) _lastGuid = LevelPrefabAsset->AssetGuid;
}

void CommonLevelInfo::Serialize(engine::Archive& ar) {
    ar.Field("Number", Number, 0);
    ar.Field("Name", Name, std::string());
    ar.Field("Type", Type, std::string());
    // The archive call needs an object to work on, so a missing link is created first.
    if (!LevelPrefabAsset) LevelPrefabAsset = std::make_shared<ResourceAssetLink>();
    ar.Field("LevelPrefabAsset", *LevelPrefabAsset);
    ar.Field("_lastGuid", _lastGuid, std::string());
}

// --- one location ---------------------------------------------------------------------------

CommonLevelInfo* CommonLocationInfo::CurrentLevel() {
    return LevelByIndex(StatisticsManager::Instance()->CurrentLocationLevelIndex());
}

// Wraps any index into the list: with 3 levels, index 7 gives 7 % 3 = 1, the second level, and -4
// gives 1 as well. Null is returned only for an empty location.
CommonLevelInfo* CommonLocationInfo::LevelByIndex(int index) {
    if (LevelInfos.empty()) return nullptr;
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in int.
    const long long absolute = std::llabs(static_cast<long long>(index));
    return &LevelInfos[static_cast<std::size_t>(absolute % static_cast<long long>(LevelInfos.size()))];
}

// The counter is shared by reference and raised before use, so numbering goes on from the previous
// location and a counter of 0 makes the first level number 1.
void CommonLocationInfo::Refresh(int& number, bool force) {
    for (CommonLevelInfo& level : LevelInfos)
        level.Refresh(++number, force);
}

void CommonLocationInfo::Serialize(engine::Archive& ar) {
    ar.Field("LocationName", LocationName, std::string());
    ar.Field("LocationSprite", LocationSprite);
    ar.Field("EnvironmentColor", EnvironmentColor);
    ar.Field("SkyboxMaterial", SkyboxMaterial);
    ar.Field("FogConfiguration", FogConfiguration);
    ar.Field("LevelInfos", LevelInfos);
    ar.Field("CameraColor", CameraColor);
}

// --- settings -------------------------------------------------------------------------------

CommonLocationInfo* CommonLocationsSettings::LocationByIndex(int index) {
    const int tutorials = static_cast<int>(_tutorialLocationInfos.size());
    if (index >= 0 && index < tutorials) return &_tutorialLocationInfos[static_cast<std::size_t>(index)];
    if (_locationInfos.empty()) return nullptr;
    const long long offset = std::llabs(static_cast<long long>(index) - tutorials);
    return &_locationInfos[static_cast<std::size_t>(offset % static_cast<long long>(_locationInfos.size()))];
}

// Not a plain getter: each location whose levels are used up, or that has none, is skipped by
// writing a new position to the statistics.
CommonLocationInfo* CommonLocationsSettings::CurrentLocation() {
    StatisticsManager& stats = *StatisticsManager::Instance();
    // Every tutorial location and one pass over the looping ones: past that, no looping location
    // has a level and the walk would never end.
    const std::size_t limit = _tutorialLocationInfos.size() + _locationInfos.size() + 1;
    for (std::size_t step = 0; step <= limit; ++step) {
        CommonLocationInfo* location = LocationByIndex(stats.CurrentLocationIndex());
        if (!location) break;
        // With 4 levels, indexes 0 to 3 stay here, and 4, reached after the last win, moves on to
        // the next location at level 0.
        if (stats.CurrentLocationLevelIndex() < static_cast<int>(location->LevelInfos.size()))
            return location;
        stats.SetCurrentLocationLevelIndex(0);
        stats.SetCurrentLocationIndex(stats.CurrentLocationIndex() + 1);
    }
    engine::Log::Error("CommonLocationsSettings " + Name() + ": no looping location has a level");
    return nullptr;
}

CommonLocationInfo* CommonLocationsSettings::NextLocation() {
    // Only looks ahead: the saved position stays as it is, and a location without levels can be
    // returned.
    return LocationByIndex(StatisticsManager::Instance()->CurrentLocationIndex() + 1);
}

bool CommonLocationsSettings::IsTutorialSequence() const {
    return IsTutorialIndex(StatisticsManager::Instance()->CurrentLocationIndex());
}

int CommonLocationsSettings::TutorialLevelsCount() {
    // Counted on the first call and kept, so level lists changed afterwards do not alter a count
    // that is already set.
    if (!_tutorialLevelsCount) {
        int n = 0;
        for (const CommonLocationInfo& l : _tutorialLocationInfos)
            n += static_cast<int>(l.LevelInfos.size());
        _tutorialLevelsCount = n;
    }
    return *_tutorialLevelsCount;
}

int CommonLocationsSettings::LevelsCount() {
    if (!_levelsCount) {
        // The total includes the tutorial levels; callers that want only the looping ones subtract
        // TutorialLevelsCount.
        int n = TutorialLevelsCount();
        for (const CommonLocationInfo& l : _locationInfos)
            n += static_cast<int>(l.LevelInfos.size());
        _levelsCount = n;
    }
    return *_levelsCount;
}

// Adds up the levels that come before the given one. If the location is not in the list, the
// result is the size of the whole list, which LevelNumber uses as its offset into the second list.
int CommonLocationsSettings::LevelIndexInLocation(const std::vector<CommonLocationInfo>& list,
                                                  const CommonLocationInfo* location,
                                                  const CommonLevelInfo* level, bool& isFounded) {
    isFounded = false;
    int sum = 0;
    for (const CommonLocationInfo& l : list) {
        // Matched by address, so the pointers must come from this very list; an equal copy is not
        // found.
        if (&l != location) {
            sum += static_cast<int>(l.LevelInfos.size());
            continue;
        }
        for (std::size_t p = 0; p < l.LevelInfos.size(); ++p)
            if (&l.LevelInfos[p] == level) {
                isFounded = true;
                sum += static_cast<int>(p);
                break;
            }
        // Stops at the matching location even if the level is not in it, so later locations are
        // never added.
        break;
    }
    return sum;
}

int CommonLocationsSettings::LevelNumber(const CommonLocationInfo* location,
                                         const CommonLevelInfo* level) const {
    bool found = false;
    const int n = LevelIndexInLocation(_tutorialLocationInfos, location, level, found);
    if (found) return n + 1;
    // The first call returned the full tutorial count as offset. With 5 tutorial levels and a
    // first looping location of 4, the third level of the second one is 5 + (4 + 2) + 1 = 12.
    return n + LevelIndexInLocation(_locationInfos, location, level, found) + 1;
}

// Searches the looping locations only, not the tutorials, and the first of several equal names
// wins. The location output is optional and is set to null when nothing matches.
CommonLevelInfo* CommonLocationsSettings::LevelInfoByName(const std::string& levelName,
                                                          CommonLocationInfo** location) {
    for (CommonLocationInfo& l : _locationInfos)
        for (CommonLevelInfo& level : l.LevelInfos)
            if (level.Name == levelName) {
                if (location) *location = &l;
                return &level;
            }
    if (location) *location = nullptr;
    return nullptr;
}

void CommonLocationsSettings::RefreshLocations(bool force) {
    // One counter runs through both lists, tutorials first, so the stored numbers follow the same
    // order as LevelNumber: after 2 tutorial levels the first looping level gets 3.
    int counter = 0;
    for (CommonLocationInfo& l : _tutorialLocationInfos)
        l.Refresh(counter, force);
    for (CommonLocationInfo& l : _locationInfos)
        l.Refresh(counter, force);
}

// The cached level counts are not archived; they are worked out from the lists when first needed.
void CommonLocationsSettings::Serialize(engine::Archive& ar) {
    ar.Field("_tutorialLocationInfos", _tutorialLocationInfos);
    ar.Field("_locationInfos", _locationInfos);
    ar.Field("_useAnotherCounterForBonusLevel", _useAnotherCounterForBonusLevel, false);
}

}  // namespace Quorvin
