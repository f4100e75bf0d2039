#pragma once
// Value records and vocabularies of the skin model: the ways a skin is earned, the stored progress
// of one way, the skin value handed between skin assets and their category model, the body slots
// that payload elements and applier containers name, and the constant type strings.
#include <cstdint>
#include <span>
#include <string>

#include "engine/data/Archive.h"
#include "engine/data/EnumNames.h"

namespace Quorvin::Skins {

enum class SkinGetType : int {
    MainCurrency = 0,
    PremiumCurrency = 1,
    ChestRoom = 2,
    Days = 3,
    Level = 4,
    Ads = 5,
    PercentProgress = 6,
    None = 7
};

inline std::span<const engine::EnumName<SkinGetType>> EnumNames(SkinGetType) {
    static constexpr engine::EnumName<SkinGetType> names[] = {
        {SkinGetType::MainCurrency, "MainCurrency"}, {SkinGetType::PremiumCurrency, "PremiumCurrency"},
        {SkinGetType::ChestRoom, "ChestRoom"},       {SkinGetType::Days, "Days"},
        {SkinGetType::Level, "Level"},               {SkinGetType::Ads, "Ads"},
        {SkinGetType::PercentProgress, "PercentProgress"}, {SkinGetType::None, "None"}};
    return names;
}

enum class SkinState : int { Locked = 0, Unlocked = 1, Used = 2 };

inline std::span<const engine::EnumName<SkinState>> EnumNames(SkinState) {
    static constexpr engine::EnumName<SkinState> names[] = {
        {SkinState::Locked, "Locked"}, {SkinState::Unlocked, "Unlocked"}, {SkinState::Used, "Used"}};
    return names;
}

// Body slots; the numbers are stored in data and are not in declaration order.
enum class SkinType : int {
    None = 0,
    FullBody = 1,
    Hat = 2,
    Eyes = 3,
    Mouth = 4,
    Torso = 5,
    Legs = 6,
    Foot = 7,
    Gloves = 8,
    Cape = 9,
    Face = 10,
    Kit = 11,
    GloveRight = 12,
    GloveLeft = 13,
    UpArmR = 14,
    LowArmR = 15,
    HandR = 16,
    UpArmL = 17,
    LowArmL = 18,
    HandL = 19,
    Head = 20,
    Chest = 21,
    Pelvis = 22,
    UpLegR = 23,
    LowLegR = 24,
    FootR = 25,
    UpLegL = 26,
    LowLegL = 27,
    FootL = 28,
    Cloak = 29
};

std::span<const engine::EnumName<SkinType>> EnumNames(SkinType);

// One way of earning and its amount: required (in an asset) or gathered (in the store). The zero
// record {MainCurrency, 0} stands for nothing stored.
struct SkinProgressInfo {
    SkinGetType Type = SkinGetType::MainCurrency;
    std::int32_t Value = 0;

    SkinProgressInfo() = default;
    SkinProgressInfo(SkinGetType type, std::int32_t value) : Type(type), Value(value) {}
    bool operator==(const SkinProgressInfo&) const = default;

    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, SkinGetType::MainCurrency);
        ar.Field("Value", Value, 0);
    }
};

struct SkinValue {
    std::string SkinId;
    SkinProgressInfo Progress;
    std::string UnlockType;

    SkinValue() = default;
    // Owns the skin when added (a zero progress value), obtained by default.
    explicit SkinValue(std::string id) : SkinId(std::move(id)), UnlockType("default") {}
    // Progress of one way, for a skin asset to fill in its own id.
    SkinValue(std::int32_t value, SkinGetType type, std::string unlockType)
        : Progress(type, value), UnlockType(std::move(unlockType)) {}

    void Serialize(engine::Archive& ar) {
        ar.Field("SkinId", SkinId, std::string());
        ar.Field("Progress", Progress);
        ar.Field("UnlockType", UnlockType, std::string());
    }
};

namespace SkinRarity {
inline constexpr const char* Common = "common";
inline constexpr const char* Epic = "epic";
}  // namespace SkinRarity

// Category type strings of skin assets.
namespace SkinTypes {
inline constexpr const char* Default = "default";
inline constexpr const char* Sets = "sets";
inline constexpr const char* Gloves = "gloves";
inline constexpr const char* Hairs = "hairs";
inline constexpr const char* PremiumSets = "premium_sets";
inline constexpr const char* Cloaks = "cloaks";
inline constexpr const char* Hands = "hands";
inline constexpr const char* Legs = "legs";
}  // namespace SkinTypes

namespace AnalyticsSkins {
inline constexpr const char* SkinUnlock = "skin_unlock";
inline constexpr const char* SkinType = "skin_type";
inline constexpr const char* SkinName = "skin_name";
inline constexpr const char* SkinRarity = "skin_rarity";
inline constexpr const char* UnlockType = "unlock_type";
// Sent when a skin was owned without an unlock type.
inline constexpr const char* Debug = "debug";

namespace UnlockSkinTypes {
inline constexpr const char* Default = "default";
inline constexpr const char* RandomAds = "random_ads";
inline constexpr const char* SpecificAds = "specific_ads";
inline constexpr const char* RandomCurrency = "random_currency";
inline constexpr const char* SpecificCurrency = "specific_currency";
inline constexpr const char* PercentProgress = "percent_progress";
inline constexpr const char* ChestRoom = "chest_room";
}  // namespace UnlockSkinTypes
}  // namespace AnalyticsSkins

}  // namespace Quorvin::Skins
