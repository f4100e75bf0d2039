#pragma once
// The skin categories of the game: one persistent model per category, naming only its prefix of
// the save keys, and the skin asset class of each category (whose Handler is that model). Hands
// and legs are the factory part categories.
#include <string>

#include "game/skins/SkinRewardSO.h"
#include "game/skins/SkinsResourcesHandler.h"

namespace Quorvin::Skins {

class CloakSkinResourceHandler : public SkinsResourcesHandler<CloakSkinResourceHandler> {
public:
    std::string Prefix() const override { return "cloaks"; }
};
class GlovesSkinResourceHandler : public SkinsResourcesHandler<GlovesSkinResourceHandler> {
public:
    std::string Prefix() const override { return "gloves"; }
};
class HairsSkinResourceHandler : public SkinsResourcesHandler<HairsSkinResourceHandler> {
public:
    std::string Prefix() const override { return "hairs"; }
};
class SetsSkinResourceHandler : public SkinsResourcesHandler<SetsSkinResourceHandler> {
public:
    std::string Prefix() const override { return "sets"; }
};
class ExampleSkinResourceHandler : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
public:
    std::string Prefix() const override { return "example"; }
};

class CloakSkinReward : public SkinRewardSOBase<CloakSkinResourceHandler, ObjectSkinInfo> {};
class GlovesSkinReward : public SkinRewardSOBase<GlovesSkinResourceHandler, ObjectSkinInfo> {};
class HairsSkinReward : public SkinRewardSOBase<HairsSkinResourceHandler, ObjectSkinInfo> {};
class SetsSkinReward : public SkinRewardSOBase<SetsSkinResourceHandler, SetsRendererSkinInfo> {};
class ExampleSkinReward : public SkinRewardSOBase<ExampleSkinResourceHandler, RendererSkinInfo> {
public:
    std::string SkinType() const override { return SkinTypes::Default; }
};

// A factory part: a skin that knows whether it is epic and may name a reward owned with it.
class IFactoryReward {
public:
    virtual ~IFactoryReward() = default;
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(bool value) = 0;
    virtual bool IsEpic() const = 0;
    virtual std::string Id() const = 0;
    virtual Skins::FactoryItemSkinInfo* FactoryItemSkinInfo() = 0;
    virtual void Use() = 0;
    virtual ISkinReward* SkinReward() = 0;
};

template <typename T>
class FactoryResourceHandlerBase : public SkinsResourcesHandler<T> {
public:
    // The reward of filler entries; nothing assigns it, so fillers carry no part.
    engine::Ref<ResourcesFramework::RewardSO> _emptyFactoryReward;
};

class HandsResourceHandler : public FactoryResourceHandlerBase<HandsResourceHandler> {
public:
    std::string Prefix() const override { return "factory_hands"; }
};
class LegsResourceHandler : public FactoryResourceHandlerBase<LegsResourceHandler> {
public:
    std::string Prefix() const override { return "factory_legs"; }
};

template <typename T>
class FactoryItemRewardBase : public SkinRewardSOBase<T, Skins::FactoryItemSkinInfo>, public IFactoryReward {
    using Base = SkinRewardSOBase<T, Skins::FactoryItemSkinInfo>;

public:
    bool IsNew() const override { return Base::IsNew(); }
    void SetIsNew(bool value) override { Base::SetIsNew(value); }
    bool IsEpic() const override { return this->_skinRarity == SkinRarity::Epic; }
    std::string Id() const override { return Base::Id(); }
    Skins::FactoryItemSkinInfo* FactoryItemSkinInfo() override { return &this->_skinInfo; }
    // Equips the part (never owns it) and clears the linked part's new flag.
    void Use() override {
        Base::Use();
        if (auto* linked = dynamic_cast<IFactoryReward*>(_sameReward.Get())) linked->SetIsNew(false);
    }
    ISkinReward* SkinReward() override { return this; }
    void SkinCollected() override {
        Base::SkinCollected();
        if (ResourcesFramework::RewardSO* linked = _sameReward.Get()) linked->Collect();
    }

    void Serialize(engine::Archive& ar) override {
        Base::Serialize(ar);
        ar.Field("_sameReward", _sameReward);
    }

    engine::Ref<ResourcesFramework::RewardSO> _sameReward;
};

class HandsReward : public FactoryItemRewardBase<HandsResourceHandler> {};
class LegsReward : public FactoryItemRewardBase<LegsResourceHandler> {};

}  // namespace Quorvin::Skins
