/*
 * Holds the display texts as plain strings whose initial values also serve as the defaults in
 * Serialize, so editing one here changes both. Texts with {0} are patterns for a value: "Level
 * {0}" with 7 reads "Level 7".
 */
#pragma once
// Shared display texts, reached through GameContainer::TextsSettings().
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"

namespace Quorvin {

class TextsSettings : public engine::ScriptableObject {
public:
    std::string PlayerDefaultName = "Player";
    std::string LevelFormat = "Level {0}";
    // Has no placeholder, unlike BonusLevelFormat below, which takes a value.
    std::string BonusLevel = "奖金关卡";
    std::string BonusLevelFormat = "奖金关卡 {0}";
    std::string DayFormat = "Day {0}";
    std::string CurrencyReward = "Reward {0}";
    std::string CurrencyAdditionalReward = "+{0}";
    std::string ChestText = "Chest";
    std::string UnlockRandomFormat = "Unlock random for {0}";
    // The line break puts the value on a second line, so the text needs room for two.
    std::string GetMoneyForAd = "Get money\n{0}";
    std::string ChestRoomInfo = "Get in chest room";
    std::string Unlocked = "Unlocked";
    std::string Use = "Use";
    std::string Used = "Used";
    std::string Play = "Play";

    void Serialize(engine::Archive& ar) override;
};

}  // namespace Quorvin
