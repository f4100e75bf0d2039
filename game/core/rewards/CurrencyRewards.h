/*
 * Defines the main-currency reward, which can be collected at any time. The inherited Collect asks
 * Handler for the currency and adds the rounded amount to it.
 */
#pragma once
#include <string>

#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/rewards/RewardSO.h"

namespace Quorvin::ResourcesFramework::Demo {

class MainCurrencyRewardSO : public CurrencyRewardSO<MainMoneyHandler> {
public:
    bool CanCollect() const override { return true; }
    // Equal weights tie in ResourceUtils, so these rewards keep their input order among
    // themselves.
    float RewardWeight() const override { return 0.0f; }
    std::string RewardType() const override { return RewardTypes::CurrencyMain; }
    std::string Text() const override;
    MainMoneyHandler* Handler() const override { return MainMoneyHandler::Instance(); }
    std::string ToString() const;
};

}  // namespace Quorvin::ResourcesFramework::Demo
