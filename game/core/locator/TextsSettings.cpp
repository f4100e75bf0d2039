/*
 * Lists every shared text for the archive under a fixed key, with the class's own initial text as
 * the default.
 */
#include "game/core/locator/TextsSettings.h"

namespace Quorvin {

void TextsSettings::Serialize(engine::Archive& ar) {
    // A fresh object supplies the defaults, so the texts are written only in the header. The
    // members of this object would not do, as they may already hold loaded or edited values.
    const TextsSettings defaults;
    // The key is the name used in the data, so renaming a member must leave its string as it is.
    ar.Field("PlayerDefaultName", PlayerDefaultName, defaults.PlayerDefaultName);
    ar.Field("LevelFormat", LevelFormat, defaults.LevelFormat);
    ar.Field("BonusLevel", BonusLevel, defaults.BonusLevel);
    ar.Field("BonusLevelFormat", BonusLevelFormat, defaults.BonusLevelFormat);
    ar.Field("DayFormat", DayFormat, defaults.DayFormat);
    ar.Field("CurrencyReward", CurrencyReward, defaults.CurrencyReward);
    ar.Field("CurrencyAdditionalReward", CurrencyAdditionalReward, defaults.CurrencyAdditionalReward);
    ar.Field("ChestText", ChestText, defaults.ChestText);
    ar.Field("UnlockRandomFormat", UnlockRandomFormat, defaults.UnlockRandomFormat);
    ar.Field("GetMoneyForAd", GetMoneyForAd, defaults.GetMoneyForAd);
    ar.Field("ChestRoomInfo", ChestRoomInfo, defaults.ChestRoomInfo);
    ar.Field("Unlocked", Unlocked, defaults.Unlocked);
    ar.Field("Use", Use, defaults.Use);
    ar.Field("Used", Used, defaults.Used);
    ar.Field("Play", Play, defaults.Play);
}

}  // namespace Quorvin
