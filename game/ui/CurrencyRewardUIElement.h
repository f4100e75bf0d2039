#pragma once
// A reward element for currency rewards: collecting it flies coins from the reward's picture to
// the top bar's counter of the reward's type; the reward is credited when the first coin lands
// and the element completes (its waiting look off, OnCollected) when the last one has. It acts
// once per Initialize: a second Collect while coins fly credits nothing. Without a top bar, or for
// a dismissal (no collecting), it completes at once as the base element does.
#include "engine/data/Archive.h"
#include "game/core/rewards/RewardUIElementBase.h"

namespace Quorvin {

class CurrencyRewardUIElement : public ResourcesFramework::RewardUIElementBase {
public:
    void Initialize(ResourcesFramework::RewardSO* reward) override;
    void Collect(bool shouldCollectReward) override;

    bool IsCollecting() const { return _isCollecting; }

    void Serialize(engine::Archive& ar) { RewardUIElementBase::Serialize(ar); }

private:
    bool _isCollecting = false;
};

}  // namespace Quorvin
