#pragma once
// One reward chosen from a list. Remembering groups keep their choice for the run and its id
// across runs ("remembered_group_reward_<id>"), and choose again only when it can no longer be
// collected; other groups pick at random on every call. Collect does nothing: the owner collects
// the reward that Reward() returns.
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "game/core/rewards/RewardSO.h"

namespace Quorvin::ResourcesFramework {

class GroupRewardSO : public RewardSO {
public:
    static constexpr const char* RememberedPrefix = "remembered_group_reward_";

    // nullptr when no entry can be collected.
    RewardSO* Reward();

    bool CanCollect() const override { return _canCollect; }
    float RewardWeight() const override { return _rewardWeight; }
    std::string RewardType() const override { return _rewardType; }
    std::string Text() const override { return _text; }
    void Collect() override {}

    void Serialize(engine::Archive& ar) override;

    bool _shouldRememberReward = false;
    std::vector<engine::Ref<RewardSO>> _rewards;
    std::string _groupId;
    bool _canCollect = true;
    float _rewardWeight = 0.0f;
    std::string _rewardType;
    std::string _text;

private:
    engine::Ref<RewardSO> _rememberedReward;
};

}  // namespace Quorvin::ResourcesFramework
