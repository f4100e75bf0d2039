/*
 * Makes a skin asset both a collectable reward and the ISkinReward face that its category handler
 * works with. Earning runs from Collect(value, flag) to the handler's AddResource and, once the
 * summed progress reaches the listed amount, on to the plain Collect(). Calls go both ways: the
 * handler looks assets up and asks them IsUsed or CanCollect, and they ask the handler back, so
 * the handler must change its lists before it queries an asset. The derived template at the end
 * adds a typed payload.
 */
#pragma once
// One skin as a data asset: id, names, category type string, rarity, pictures, the ways it can be
// earned with their amounts (the first is its main way) and its payload. Whatever is stored (owned,
// equipped, gathered progress) is asked of the category model that Handler() returns.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/rewards/RewardSO.h"
#include "game/skins/ISkinReward.h"

namespace Quorvin::Skins {

template <typename T>
class SkinRewardSO : public ResourcesFramework::CustomizableRewardSO<T, SkinValue>, public ISkinReward {
    using Base = ResourcesFramework::CustomizableRewardSO<T, SkinValue>;

public:
    // Not serialized: CheckDefaultPurchased in the handler clears it on the available skins and
    // sets it again from the default list.
    bool IsDefaultFlag = false;

    // RewardSO
    bool CanCollect() const override {
        T* handler = Handler();
        // HasResource compares SkinId alone, so the progress and unlock type in the value do not
        // affect the answer.
        return handler && !handler->HasResource(DataForAdd());
    }
    float RewardWeight() const override { return _weight; }
    std::string RewardType() const override { return _skinType; }
    std::string Text() const override { return _skinName; }
    std::string Id() const override { return _skin.SkinId; }
    void Use() override {
        Base::Use();
        // Cleared before the handler is told, so listeners of OnChangeUsedSkin already see the
        // skin as no longer new.
        _isNew = false;
        if (T* handler = Handler()) handler->Use(Id());
    }
    // Collect() is reached both through RewardSO and through ISkinReward; this one override serves
    // both bases and leads to the same code.
    void Collect() override { Base::Collect(); }
    T* Handler() const override { return T::Instance(); }
    SkinValue DataForAdd() const override { return _skin; }

    // ISkinReward
    std::string SkinType() const override { return _skinType; }
    std::string UnlockType() const override { return _skin.UnlockType; }
    // Stored in the asset's own skin value, so it travels with the next DataForAdd(). It therefore
    // has to be set before Collect() to reach the unlock event.
    void SetUnlockType(const std::string& value) override { _skin.UnlockType = value; }
    // The qualified call is needed: an unqualified Name() would call this method again without
    // end. This is the asset's name, used in log messages, while Text() gives the skin's own name.
    const std::string& Name() const override { return engine::Object::Name(); }
    std::string SkinRarity() const override { return _skinRarity; }
    bool IsUsed() const override {
        T* handler = Handler();
        return handler && handler->UsedSkin() == Id();
    }
    bool IsDefault() const override { return IsDefaultFlag; }
    void SetIsDefault(bool value) override { IsDefaultFlag = value; }
    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool value) override { _isNew = value; }
    std::shared_ptr<engine::Sprite> Sprite() const override { return _sprite; }
    std::shared_ptr<engine::Sprite> InactiveSprite() const override { return _inactiveSprite; }
    // An asset without ways has no main way: {None, 0}, which no earning path acts on.
    SkinProgressInfo GetInfo() const override {
        return _skinGetInfos.empty() ? SkinProgressInfo(SkinGetType::None, 0) : _skinGetInfos.front();
    }
    const std::vector<SkinProgressInfo>& SkinGetInfos() const override { return _skinGetInfos; }
    // Ownership is tested first, so a skin that is equipped but not owned reports Locked, not
    // Used.
    SkinState CurrentSkinState() const override {
        if (CanCollect()) return SkinState::Locked;
        return IsUsed() ? SkinState::Used : SkinState::Unlocked;
    }
    SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const override {
        T* handler = Handler();
        if (!handler) return {};
        // The handler matches on SkinId and Progress.Type; the 0 and the empty unlock type are
        // mere fillers. This constructor leaves SkinId empty, hence the next line.
        SkinValue probe(0, type, std::string());
        probe.SkinId = Id();
        return handler->GetSkinProgressInfo(probe);
    }
    // Returns the required amount, while GetSkinProgressInfo returns the gathered one. The first
    // entry of a type wins. An unlisted type gives {MainCurrency, 0}, so callers should read Value
    // and not rely on Type.
    SkinProgressInfo GetSkinInfo(SkinGetType type) const override {
        for (const SkinProgressInfo& info : _skinGetInfos)
            if (info.Type == type) return info;
        return {};
    }
    // A way the asset does not list requires 0, so it counts as completed.
    bool IsProgressCompleted(SkinGetType type) const override {
        // Ownership plays no part. Owning a skin erases its stored progress, so an owned skin that
        // lists {Ads, 3} compares 0 >= 3 and yields false here.
        return GetSkinProgressInfo(type).Value >= GetSkinInfo(type).Value;
    }
    // Example: the asset lists {Ads, 3}, {Ads, 2} is stored and {Ads, 1} comes in. The handler
    // sums to 3, 3 >= 3 holds, and with the flag set the skin is collected. The progress must be
    // added before the test, or the last step would not count.
    void Collect(SkinValue value, bool shouldCollectWhenComplete) override {
        value.SkinId = Id();
        // Remembered on the asset so that the Collect() below, now or in a later call, reports how
        // the skin was earned.
        _skin.UnlockType = value.UnlockType;
        if (T* handler = Handler()) handler->AddResource(value);
        if (shouldCollectWhenComplete && IsProgressCompleted(value.Progress.Type)) Collect();
    }
    void ResetProgressSkin() override {
        if (T* handler = Handler()) handler->RemoveSkinFromProgress(Id());
    }
    void SkinCollected() override {
        if (!IsDefault()) _isNew = true;
    }
    // ISkinReward and RewardSO are separate bases of this object, so the conversion has to happen
    // here, where the full type is known.
    ResourcesFramework::RewardSO* AsReward() override { return this; }

    void Serialize(engine::Archive& ar) override {
        ar.Field("_skin", _skin);
        ar.Field("_skinName", _skinName, std::string());
        ar.Field("_skinType", _skinType, std::string());
        ar.Field("_skinRarity", _skinRarity, std::string());
        ar.Field("_weight", _weight, 0.0f);
        ar.Field("_sprite", _sprite, nullptr);
        ar.Field("_inactiveSprite", _inactiveSprite, nullptr);
        ar.Field("_skinGetInfos", _skinGetInfos);
        ar.Field("_isNew", _isNew, false);
    }
    // Only reports; the asset stays loaded and usable as it is.
    void OnAfterLoad() override {
        if (_skinGetInfos.empty())
            engine::Log::Error("Skin '" + Name() + "' lists no way of earning it: nothing can earn it");
        // AddResource decides by this number: 0 owns the skin, while 5 would merely add 5 to the
        // stored progress.
        if (_skin.Progress.Value != 0)
            engine::Log::Error("Skin '" + Name() +
                               "' has a progress value in its own skin value: collecting it adds progress "
                               "instead of owning it");
    }

    // Data, set from the asset (or by tests).
    SkinValue _skin;
    std::string _skinName;
    std::string _skinType;
    std::string _skinRarity;
    float _weight = 0.0f;
    std::shared_ptr<engine::Sprite> _sprite;
    std::shared_ptr<engine::Sprite> _inactiveSprite;
    // Required amounts, not gathered ones. The order matters, since GetInfo() takes the front
    // entry.
    std::vector<SkinProgressInfo> _skinGetInfos;
    bool _isNew = false;
};

// A skin asset with its payload of kind TInfo.
template <typename T, typename TInfo>
class SkinRewardSOBase : public SkinRewardSO<T> {
public:
    // The return type is qualified because the method's own name hides the type inside the class.
    // The pointer refers to a member, so it lives only as long as the asset.
    Skins::SkinInfo* SkinInfo() override { return &_skinInfo; }
    TInfo& Payload() { return _skinInfo; }

    void Serialize(engine::Archive& ar) override {
        SkinRewardSO<T>::Serialize(ar);
        ar.Field("_skinInfo", _skinInfo);
    }

    // TInfo must derive from Skins::SkinInfo, or the conversion in SkinInfo() does not compile.
    TInfo _skinInfo;
};

}  // namespace Quorvin::Skins
