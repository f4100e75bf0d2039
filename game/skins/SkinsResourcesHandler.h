/*
 * Connects the saved state of a category with its skin assets, which are found through the config.
 * Initialize fetches the config and loads the state; PostInitialize then makes the defaults owned
 * and settles the equipped id. Collected values arrive in AddResource, which either sums progress
 * or passes on to AddSkin, and AddSkin may in turn move the progress skin on. Assets answer IsUsed
 * and CanCollect by asking T::Instance(), so each change here is made in memory before assets are
 * queried or listeners are told.
 */
#pragma once
// The skin model of one category: which skins the player owns (in the order they were owned),
// which one is equipped, how far each skin's earning has gone per way, and the current progress
// skin. Every change writes its key of the default save file at once; nothing is saved on pause.
// Equipping raises OnChangeUsedSkin; appliers put the payload on characters.
//
//   class HairsSkinResourceHandler : public SkinsResourcesHandler<HairsSkinResourceHandler> {
//       std::string Prefix() const override { return "hairs"; }
//   };
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/save/SaveStore.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/startup/GameManager.h"
#include "game/core/utils/ListUtills.h"
#include "game/skins/ISkinReward.h"
#include "game/skins/SkinsResourcesConfig.h"

namespace Quorvin::Skins {

namespace detail {
// The skin asset behind a reward entry, or none.
inline ISkinReward* AsSkin(const engine::Ref<ResourcesFramework::RewardSO>& reward) {
    // A null reward and a reward that is not a skin both give null, so callers test a single
    // pointer.
    return dynamic_cast<ISkinReward*>(reward.Get());
}
// Writes "skin_unlock" for a newly owned skin.
void SendSkinUnlock(ISkinReward& skin, const std::string& unlockType);
}  // namespace detail

template <typename T>
class SkinsResourcesHandler : public ResourcesFramework::ResourceHandler<T, SkinValue>, public ISkinHandler {
    using Base = ResourcesFramework::ResourceHandler<T, SkinValue>;

public:
    using ProgressMap = std::map<std::string, std::vector<SkinProgressInfo>>;

    static constexpr const char* ProgressSkinsKey = "skins_progress_key";
    static constexpr const char* PurchasedSkinsKey = "purchased_skins_key";
    static constexpr const char* UsedSkinKey = "used_skins_key";
    static constexpr const char* LastProgressSkinKey = "last_progress_skin_key";

    // The equipped skin (the default skin when no available skin carries the equipped id).
    engine::Event<ISkinReward*> OnChangeUsedSkin;

    // Id of the current progress skin, saved under its own key; empty when there is none.
    std::string LastProgressRewardId;

    void Initialize() override {
        if (GameManager::HasInstance())
            if (GameManager* manager = GameManager::Instance())
                _config = manager->template GetConfig<ResourcesFramework::SkinsResourcesConfig>(Prefix());
        // Not fatal: the stored ids are still loaded, and the methods that need the config test it
        // for null.
        if (!_config)
            engine::Log::Error("No SkinsResourcesConfig for the skin category \"" + Prefix() +
                               "\": its skins cannot be found");
        Base::Initialize();  // loads the stored state
    }

    void PostInitialize() override {
        Base::PostInitialize();
        CheckDefaultPurchased();
    }

    // Every change is written when it happens.
    void SaveData() override {}

    void LoadData() override {
        engine::SaveStore& store = engine::SaveStore::Global();
        // Each value is read with an empty one as the fallback, which stands for a first run.
        _progressSkins = store.Load(ProgressKey(), ProgressMap{});
        _purchasedSkins = store.Load(PurchasedKey(), std::vector<std::string>{});
        _usedSkin = store.Load(UsedKey(), std::string());
        LastProgressRewardId = store.Load(LastProgressRewardKey(), std::string());
    }

    // A zero progress value owns the skin; any other value is added to the stored progress of
    // its way (a running sum: no cap, negative values subtract).
    void AddResource(SkinValue value) override {
        if (value.Progress.Value == 0) {
            AddSkin(value);
            return;
        }
        auto it = _progressSkins.find(value.SkinId);
        if (it != _progressSkins.end()) {
            bool matched = false;
            // GetSkinProgressInfo returns the first entry of a way, so there should be one entry
            // per way. Example: with {Ads, 2} stored, adding {Ads, 1} gives {Ads, 3}, while adding
            // {Days, 1} appends a second entry.
            for (SkinProgressInfo& entry : it->second)
                if (entry.Type == value.Progress.Type) {
                    entry.Value += value.Progress.Value;
                    matched = true;
                }
            if (!matched) it->second.push_back(value.Progress);
        } else {
            _progressSkins[value.SkinId] = {value.Progress};
        }
        SaveProgressSkins();
    }

    // The id leaves the owned list first, so a new choice of progress skin made by the next call
    // already sees this skin as collectable again.
    void RemoveResource(SkinValue value) override {
        auto it = std::find(_purchasedSkins.begin(), _purchasedSkins.end(), value.SkinId);
        if (it != _purchasedSkins.end()) _purchasedSkins.erase(it);
        RemoveSkinFromProgress(value.SkinId);
        SavePurchasedSkins();
    }

    void RemoveSkinFromProgress(const std::string& id) override {
        _progressSkins.erase(id);
        // A skin that loses its progress also gives up its place as the current progress skin, if
        // it held it, and another candidate is preferred.
        if (id == LastProgressRewardId) RefreshProgressSkin();
        SaveProgressSkins();
    }

    // Settles the state at start. The defaults are collected on each run, which changes nothing
    // for those already owned because AddSkin returns early.
    void CheckDefaultPurchased() override {
        // Must be read before the defaults are collected below, because afterwards the owned list
        // would no longer tell a first run from a later one.
        const bool returning = !_purchasedSkins.empty() && UsedSkinReward() != nullptr;
        // UsedSkinReward falls back to the default skin, so a stored id that matches no available
        // skin is replaced by the default's id. This happens in memory only, with no event and no
        // save. On a first run the id becomes empty.
        _usedSkin = returning ? UsedSkinReward()->Id() : std::string();
        if (!_config) return;
        for (const auto& entry : _config->AvailableSkins)
            if (ISkinReward* skin = detail::AsSkin(entry)) skin->SetIsDefault(false);
        bool first = true;
        for (const auto& entry : _config->DefaultSkins) {
            ISkinReward* skin = detail::AsSkin(entry);
            if (!skin) continue;
            // Set before Collect(), which passes the unlock type on.
            skin->SetUnlockType(AnalyticsSkins::UnlockSkinTypes::Default);
            skin->Collect();
            skin->SetIsDefault(true);
            // On a first run the equipped id was emptied above, so this Use counts as a change and
            // is both announced and saved. Later defaults in the list are owned but not equipped.
            if (first && !returning) skin->Use();
            first = false;
            // The new flag is part of the asset's data, so it may arrive set; defaults are not
            // shown as new.
            skin->SetIsNew(false);
        }
    }

    void UseDefault() override {
        if (ISkinReward* skin = DefaultSkin()) skin->Use();
    }
    void ResetToDefault() override { UseDefault(); }

    bool HasResource(const SkinValue& value) const override {
        return std::find(_purchasedSkins.begin(), _purchasedSkins.end(), value.SkinId) != _purchasedSkins.end();
    }

    // Equips without an ownership test: the factory equips parts the player does not own.
    void Use(const std::string& id) override {
        if (id != _usedSkin) {
            // Assigned before the event because UsedSkinReward finds the skin by comparing asset
            // ids with this value.
            _usedSkin = id;
            OnChangeUsedSkin.Raise(UsedSkinReward());
            SaveUsedSkin();
            return;
        }
        // Equipping the same id again still tells the appliers, so they can put the payload on
        // once more; there is nothing to save.
        OnChangeUsedSkin.Raise(UsedSkinReward());
    }

    // Only SkinId and Progress.Type of the value are read. With nothing stored the result is
    // {MainCurrency, 0}, whatever way was asked for.
    SkinProgressInfo GetSkinProgressInfo(const SkinValue& value) const override {
        auto it = _progressSkins.find(value.SkinId);
        if (it == _progressSkins.end()) return {};
        for (const SkinProgressInfo& entry : it->second)
            if (entry.Type == value.Progress.Type) return entry;
        return {};
    }

    void UnlockRandom() override {
        const std::vector<ISkinReward*> locked = NotPurchasedSkins();
        // Collects directly, without regard to the amounts the skin requires. When nothing is
        // locked the call has no effect.
        if (!locked.empty()) ListUtills::GetRandomElement(locked)->Collect();
    }

    std::string ValidateSkins() override { return _config ? _config->ValidateSkinsListWithResult() : std::string(); }

    // Keeps returning the remembered skin until it is owned or reset. A new one is chosen if the
    // id is empty or no longer in either list. The result is null when no candidate can be
    // collected.
    ResourcesFramework::RewardSO* GetProgressSkin() override {
        if (!LastProgressRewardId.empty() && _config) {
            for (const auto* list : {&_config->FirstPriorityProgressSkins, &_config->AvailableProgressSkins})
                for (const auto& entry : *list)
                    if (ISkinReward* skin = detail::AsSkin(entry); skin && skin->Id() == LastProgressRewardId)
                        return entry.Get();
        }
        return RefreshProgressSkin();
    }

    // Picks at random among collectable candidates, first priority ones before the rest, and
    // avoids the current one while there is a choice. With A current and A and B collectable it
    // returns B; with A alone it returns A again.
    ResourcesFramework::RewardSO* RefreshProgressSkin() {
        std::vector<ResourcesFramework::RewardSO*> first, second;
        ResourcesFramework::RewardSO* setAside = nullptr;
        if (_config) {
            auto gather = [&](const std::vector<engine::Ref<ResourcesFramework::RewardSO>>& from,
                              std::vector<ResourcesFramework::RewardSO*>& into) {
                for (const auto& entry : from) {
                    ISkinReward* skin = detail::AsSkin(entry);
                    if (!skin || !entry->CanCollect()) continue;
                    if (skin->Id() == LastProgressRewardId)
                        setAside = entry.Get();
                    else
                        into.push_back(entry.Get());
                }
            };
            gather(_config->FirstPriorityProgressSkins, first);
            gather(_config->AvailableProgressSkins, second);
        }
        // The skin set aside returns only if the second list is empty. If first priority
        // candidates exist they still win below, so it is repeated only when nothing else is left.
        if (setAside && second.empty()) second.push_back(setAside);
        ResourcesFramework::RewardSO* chosen = nullptr;
        if (!first.empty())
            chosen = ListUtills::GetRandomElement(first);
        else if (!second.empty())
            chosen = ListUtills::GetRandomElement(second);
        ISkinReward* skin = dynamic_cast<ISkinReward*>(chosen);
        // With no candidate the id is cleared and saved, so the next GetProgressSkin tries again.
        LastProgressRewardId = skin ? skin->Id() : std::string();
        SaveLastProgressSkin();
        return chosen;
    }

    ISkinReward* SkinForId(const std::string& id) const override {
        if (!_config) return nullptr;
        for (const auto& entry : _config->AvailableSkins)
            if (ISkinReward* skin = detail::AsSkin(entry); skin && skin->Id() == id) return skin;
        return nullptr;
    }

    // Owns a skin once; a non-default skin gets its collected hook and "skin_unlock".
    void AddSkin(const SkinValue& value) {
        if (HasResource(value)) return;
        // Must precede the removal of progress. That call may choose a new progress skin, and
        // CanCollect has to reject this one by then.
        _purchasedSkins.push_back(value.SkinId);
        RemoveSkinFromProgress(value.SkinId);
        // Asks the config's list and not the asset's default flag, because CheckDefaultPurchased
        // sets that flag only after collecting.
        if (!IsDefaultId(value.SkinId)) {
            // An id without an asset in the available list is still owned and saved, but has no
            // hook to call and no event to send.
            if (ISkinReward* skin = SkinForId(value.SkinId)) {
                SkinCollected(skin);
                detail::SendSkinUnlock(*skin, value.UnlockType);
            }
        }
        SavePurchasedSkins();
    }

    // Names the category's config and begins its save keys. Changing it for an existing category
    // cuts that category off from its stored state.
    virtual std::string Prefix() const = 0;
    virtual void SkinCollected(ISkinReward* skin) {
        if (skin) skin->SkinCollected();
    }

    std::string UsedSkin() const override { return _usedSkin; }
    // Compares ids directly. With an unknown id equipped it is false, although UsedSkinReward then
    // returns the default skin.
    bool IsUseDefaultSkin() const {
        ISkinReward* skin = DefaultSkin();
        return skin && skin->Id() == _usedSkin;
    }
    // The first available skin that reports itself used wins. The result is null if there is no
    // match and no default skin either.
    ISkinReward* UsedSkinReward() const {
        if (_config)
            for (const auto& entry : _config->AvailableSkins)
                if (ISkinReward* skin = detail::AsSkin(entry); skin && skin->IsUsed()) return skin;
        return DefaultSkin();
    }
    std::vector<ISkinReward*> AvailableSkins() const {
        std::vector<ISkinReward*> out;
        if (_config)
            for (const auto& entry : _config->AvailableSkins)
                if (ISkinReward* skin = detail::AsSkin(entry)) out.push_back(skin);
        return out;
    }
    std::vector<ISkinReward*> NotPurchasedSkins() const {
        std::vector<ISkinReward*> out;
        if (_config)
            for (const auto& entry : _config->AvailableSkins)
                if (ISkinReward* skin = detail::AsSkin(entry); skin && entry->CanCollect()) out.push_back(skin);
        return out;
    }
    ResourcesFramework::SkinsResourcesConfig* Config() const { return _config.Get(); }
    // Looks at the front entry alone, and gives null if that entry is not a skin.
    ISkinReward* DefaultSkin() const {
        if (!_config || _config->DefaultSkins.empty()) return nullptr;
        return detail::AsSkin(_config->DefaultSkins.front());
    }
    const std::vector<std::string>& PurchasedSkins() const { return _purchasedSkins; }
    const ProgressMap& ProgressSkins() const { return _progressSkins; }

    // With the prefix "hairs" this is "hairs_skins_progress_key", so categories share one save
    // file without clashing as long as their prefixes differ.
    std::string ProgressKey() const { return Prefix() + "_" + ProgressSkinsKey; }
    std::string PurchasedKey() const { return Prefix() + "_" + PurchasedSkinsKey; }
    std::string UsedKey() const { return Prefix() + "_" + UsedSkinKey; }
    std::string LastProgressRewardKey() const { return Prefix() + "_" + LastProgressSkinKey; }

    void SaveLastProgressSkin() { engine::SaveStore::Global().Save(LastProgressRewardKey(), LastProgressRewardId); }
    void SaveProgressSkins() { engine::SaveStore::Global().Save(ProgressKey(), _progressSkins); }
    void SaveUsedSkin() { engine::SaveStore::Global().Save(UsedKey(), _usedSkin); }
    void SavePurchasedSkins() { engine::SaveStore::Global().Save(PurchasedKey(), _purchasedSkins); }

private:
    bool IsDefaultId(const std::string& id) const {
        if (!_config) return false;
        for (const auto& entry : _config->DefaultSkins)
            if (ISkinReward* skin = detail::AsSkin(entry); skin && skin->Id() == id) return true;
        return false;
    }

    // Empty until Initialize has run, and afterwards too when no config matches the prefix.
    engine::Ref<ResourcesFramework::SkinsResourcesConfig> _config;
    // Gathered progress by skin id, one entry per way. Owning a skin removes its entry.
    ProgressMap _progressSkins;
    std::vector<std::string> _purchasedSkins;
    // May name a skin the player does not own, or one with no asset.
    std::string _usedSkin;
};

}  // namespace Quorvin::Skins
