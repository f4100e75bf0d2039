#pragma once
// Which level is played next: tutorial locations once, then looping locations without end. A
// location index below the tutorial count names a tutorial location; any other index names looping
// location |i - T| mod L. The player's position is two saved integers of the statistics store.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Color.h"
#include "engine/data/Archive.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/assetlinks/ResourceAssetLink.h"
#include "game/core/utils/RendererUtils.h"

namespace Quorvin {

class CommonLevel;

struct CommonLevelInfo {
    int Number = 0;
    std::string Name;
    std::string Type;
    std::shared_ptr<ResourceAssetLink> LevelPrefabAsset = std::make_shared<ResourceAssetLink>();
    std::string _lastGuid;

    // The level component of the linked template, loading it when needed; nullptr when the link
    // yields none.
    CommonLevel* Load();
    engine::Task<CommonLevel*> LoadAsync();
    void Dispose();
    void Refresh(int number, bool force);

    void Serialize(engine::Archive& ar);
};

struct CommonLocationInfo {
    std::string LocationName;
    std::shared_ptr<engine::Sprite> LocationSprite;
    engine::Color EnvironmentColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::shared_ptr<engine::Material> SkyboxMaterial;
    Quorvin::FogConfiguration FogConfiguration;
    std::vector<CommonLevelInfo> LevelInfos;
    engine::Color CameraColor{0.2f, 0.3f, 0.4f, 1.0f};

    // The level at the saved level index.
    CommonLevelInfo* CurrentLevel();
    // The entry at |index| modulo the count; nullptr for a location without levels.
    CommonLevelInfo* LevelByIndex(int index);
    void Refresh(int& number, bool force);

    void Serialize(engine::Archive& ar);
};

class CommonLocationsSettings : public engine::ScriptableObject {
public:
    std::vector<CommonLocationInfo>& TutorialLocationInfos() { return _tutorialLocationInfos; }
    std::vector<CommonLocationInfo>& LocationInfos() { return _locationInfos; }
    bool UseAnotherCounterForBonusLevel() const { return _useAnotherCounterForBonusLevel; }

    // The location of the saved indices, moving past exhausted (and empty) locations. With no
    // level in any looping location it stops after one full pass with an error and returns none.
    CommonLocationInfo* CurrentLocation();
    CommonLocationInfo* NextLocation();
    // nullptr without looping locations (for an index past the tutorial run).
    CommonLocationInfo* LocationByIndex(int index);
    bool IsTutorialIndex(int index) const { return index < static_cast<int>(_tutorialLocationInfos.size()); }
    bool IsTutorialSequence() const;
    int TutorialLevelsCount();
    int LevelsCount();
    int LevelNumber(const CommonLocationInfo* location, const CommonLevelInfo* level) const;
    static int LevelIndexInLocation(const std::vector<CommonLocationInfo>& list,
                                    const CommonLocationInfo* location, const CommonLevelInfo* level,
                                    bool& isFounded);
    CommonLevelInfo* LevelInfoByName(const std::string& levelName, CommonLocationInfo** location);
    void Refresh() { RefreshLocations(false); }
    void ForceRefresh() { RefreshLocations(true); }

    void Serialize(engine::Archive& ar) override;

    std::vector<CommonLocationInfo> _tutorialLocationInfos;
    std::vector<CommonLocationInfo> _locationInfos;
    bool _useAnotherCounterForBonusLevel = false;

private:
    void RefreshLocations(bool force);

    std::optional<int> _levelsCount;
    std::optional<int> _tutorialLevelsCount;
};

}  // namespace Quorvin
