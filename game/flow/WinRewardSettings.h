#pragma once
// The win screen's coin reward by how long the level took: ordered rows, each from a play time
// on (seconds). The reward of a time is the last row whose PlayTime is at most the time, or the
// first row when none is. A table without rows is refused when it loads (an error log) and then
// gives a reward of 0.
#include <memory>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"
#include "engine/ui/Image.h"

namespace Quorvin {

struct WinRewardInfo {
    int PlayTime = 0;            // seconds from which the row applies
    int RewardValue = 0;         // coins
    int StartUiRewardValue = 0;  // the amount the reward text counts up from
    std::shared_ptr<engine::Sprite> Sprite;  // shown beside the amount

    void Serialize(engine::Archive& ar) {
        ar.Field("PlayTime", PlayTime, 0);
        ar.Field("RewardValue", RewardValue, 0);
        ar.Field("StartUiRewardValue", StartUiRewardValue, 0);
        ar.Field("Sprite", Sprite, std::shared_ptr<engine::Sprite>());
    }
};

class WinRewardSettings : public engine::ScriptableObject {
public:
    std::vector<WinRewardInfo> _infos;

    WinRewardInfo GetReward(int time) const;
    // GetReward with the seconds the finished level took.
    WinRewardInfo Reward() const;

    void Serialize(engine::Archive& ar) override { ar.Field("_infos", _infos); }
    void OnAfterLoad() override;
};

// Registers the win reward settings with the asset types.
void RegisterWinRewardTypes();

}  // namespace Quorvin
