#pragma once
// The game's own settings read through the configuration registry: the reward asset through
// which the win screen credits its coins.
#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"
#include "game/core/rewards/CurrencyRewards.h"

namespace Quorvin {

class GameSettings : public engine::ScriptableObject {
public:
    engine::Ref<ResourcesFramework::Demo::MainCurrencyRewardSO> WinReward;

    // The settings listed with the configuration registry, or null.
    static GameSettings* Current();

    void Serialize(engine::Archive& ar) override { ar.Field("WinReward", WinReward); }
};

}  // namespace Quorvin
