#pragma once
// One skin category's asset lists: the defaults owned from the first run (the first is the
// category's default skin), every skin of the category, and the progress-skin candidates (first
// priority ones are offered before the others). Entries are rewards expected to be skin assets.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "game/core/rewards/RewardSO.h"

namespace Quorvin::ResourcesFramework {

class SkinsResourcesConfig : public engine::ScriptableObject {
public:
    std::vector<engine::Ref<RewardSO>> DefaultSkins;
    std::vector<engine::Ref<RewardSO>> AvailableSkins;
    std::vector<engine::Ref<RewardSO>> FirstPriorityProgressSkins;
    std::vector<engine::Ref<RewardSO>> AvailableProgressSkins;
    // Named for editor buttons; nothing reads them at run time.
    bool UnlockAllButtonField = false;
    bool ValidateListButtonField = false;

    // Owns every available skin (debug use; only while the game runs).
    void UnlockAll();
    // Logs "All Right", or the problems as an error.
    void ValidateSkinsList();
    std::string ValidateSkinsListWithResult() const;

    void Serialize(engine::Archive& ar) override;
};

}  // namespace Quorvin::ResourcesFramework
