/*
 * Holds the parts of the skin model that need no template: the body slot names, the unlock event
 * and the debug and checking tools of a category's lists. The handler's AddSkin calls
 * SendSkinUnlock after a non-default skin has become owned. Its ValidateSkins returns the text
 * built by ValidateSkinsListWithResult, which ValidateSkinsList writes to the log instead.
 */
#include <map>
#include <set>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/skins/ISkinReward.h"
#include "game/skins/SkinsResourcesConfig.h"
#include "game/skins/SkinTypes.h"

namespace Quorvin::Skins {

// The argument's value is ignored; its type selects the overload. The table has static storage, so
// the returned span stays valid after the call.
std::span<const engine::EnumName<SkinType>> EnumNames(SkinType) {
    static constexpr engine::EnumName<SkinType> names[] = {
        {SkinType::None, "None"},         {SkinType::FullBody, "FullBody"},
        {SkinType::Hat, "Hat"},           {SkinType::Eyes, "Eyes"},
        {SkinType::Mouth, "Mouth"},       {SkinType::Torso, "Torso"},
        {SkinType::Legs, "Legs"},         {SkinType::Foot, "Foot"},
        {SkinType::Gloves, "Gloves"},     {SkinType::Cape, "Cape"},
        {SkinType::Face, "Face"},         {SkinType::Kit, "Kit"},
        {SkinType::GloveRight, "GloveRight"}, {SkinType::GloveLeft, "GloveLeft"},
        {SkinType::UpArmR, "UpArmR"},     {SkinType::LowArmR, "LowArmR"},
        {SkinType::HandR, "HandR"},       {SkinType::UpArmL, "UpArmL"},
        {SkinType::LowArmL, "LowArmL"},   {SkinType::HandL, "HandL"},
        {SkinType::Head, "Head"},         {SkinType::Chest, "Chest"},
        {SkinType::Pelvis, "Pelvis"},     {SkinType::UpLegR, "UpLegR"},
        {SkinType::LowLegR, "LowLegR"},   {SkinType::FootR, "FootR"},
        {SkinType::UpLegL, "UpLegL"},     {SkinType::LowLegL, "LowLegL"},
        {SkinType::FootL, "FootL"},       {SkinType::Cloak, "Cloak"}};
    return names;
}

namespace {
// Works on its own copy and changes only A to Z, independent of the locale: "Hat_A1" becomes
// "hat_a1", and bytes of other alphabets pass through.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

namespace detail {
void SendSkinUnlock(ISkinReward& skin, const std::string& unlockType) {
    AnalyticsParameters params = AnalyticsParameters::object();
    params[AnalyticsSkins::SkinType] = Lower(skin.AsReward()->RewardType());
    // The event's skin name is the id, not the display text. Type and id are lowercased, while
    // rarity and unlock type are sent as they stand.
    params[AnalyticsSkins::SkinName] = Lower(skin.Id());
    params[AnalyticsSkins::SkinRarity] = skin.SkinRarity();
    params[AnalyticsSkins::UnlockType] = unlockType.empty() ? std::string(AnalyticsSkins::Debug) : unlockType;
    // With no analytics manager the event is dropped, not queued.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendEvent(AnalyticsSkins::SkinUnlock, params, AnalyticsType::CustomEvents);
}
}  // namespace detail

}  // namespace Quorvin::Skins

namespace Quorvin::ResourcesFramework {

void SkinsResourcesConfig::UnlockAll() {
    if (!engine::Application::Current()) return;
    for (const auto& entry : AvailableSkins)
        if (entry) entry->Collect();
}

// Builds one line of text per problem; an empty result means that none was found.
std::string SkinsResourcesConfig::ValidateSkinsListWithResult() const {
    std::string text;
    std::map<std::string, std::string> holders;  // id -> first holder's asset name
    for (std::size_t i = 0; i < AvailableSkins.size(); ++i) {
        RewardSO* entry = AvailableSkins[i].Get();
        // A dynamic_cast of null gives null, so empty entries and rewards of another kind share
        // the branch below.
        auto* skin = dynamic_cast<Skins::ISkinReward*>(entry);
        if (!skin) {
            text += engine::Format("{0} in index {1} in not SkinRewardSO\n", entry ? entry->Name() : std::string("null"), i);
            continue;
        }
        // emplace keeps the existing holder. Three assets with one id thus give two lines, both
        // naming the first asset.
        auto [it, added] = holders.emplace(skin->Id(), skin->Name());
        if (!added) text += "Duplicate id: " + skin->Id() + " in '" + it->second + "' and '" + skin->Name() + "'\n";
    }
    for (const auto* list : {&FirstPriorityProgressSkins, &AvailableProgressSkins})
        for (const auto& entry : *list) {
            auto* skin = dynamic_cast<Skins::ISkinReward*>(entry.Get());
            // Entries that are not skins are passed over without a message in these two lists.
            if (!skin) continue;
            bool found = false;
            for (const Skins::SkinProgressInfo& info : skin->SkinGetInfos())
                if (info.Type == Skins::SkinGetType::PercentProgress) {
                    // Only the first PercentProgress entry is judged, the same one GetSkinInfo
                    // would return. An amount of 0 counts as not set up, since IsProgressCompleted
                    // would then hold with nothing gathered.
                    found = info.Value != 0;
                    break;
                }
            if (!found) text += "No setup progress info in progress skin " + skin->Name() + "\n";
        }
    return text;
}

void SkinsResourcesConfig::ValidateSkinsList() {
    const std::string text = ValidateSkinsListWithResult();
    if (text.empty())
        engine::Log::Info("All Right");
    else
        engine::Log::Error(text);
}

void SkinsResourcesConfig::Serialize(engine::Archive& ar) {
    ar.Field("DefaultSkins", DefaultSkins);
    ar.Field("AvailableSkins", AvailableSkins);
    ar.Field("FirstPriorityProgressSkins", FirstPriorityProgressSkins);
    ar.Field("AvailableProgressSkins", AvailableProgressSkins);
    ar.Field("UnlockAllButtonField", UnlockAllButtonField, false);
    ar.Field("ValidateListButtonField", ValidateListButtonField, false);
}

}  // namespace Quorvin::ResourcesFramework
