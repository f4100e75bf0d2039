#pragma once
// Rewards: data assets the player can be granted. Every reward tells whether it can be collected
// now, its weight, type, picture, text and id, and grants itself with Collect (Use applies a
// granted reward that can be worn). Currency rewards add a rounded amount to their currency.
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/render/Texture2D.h"

namespace Quorvin::ResourcesFramework {

class RewardUIElementBase;

namespace RewardTypes {
inline constexpr const char* CurrencyMain = "Main";
inline constexpr const char* Skin = "Skin";
inline constexpr const char* Key = "Key";
inline constexpr const char* Chest = "Chest";
}  // namespace RewardTypes

class RewardSO : public engine::ScriptableObject {
public:
    // The element template that shows this reward (may be unset).
    virtual RewardUIElementBase* UiElement() const { return _uiElement.Get(); }
    virtual bool CanCollect() const = 0;
    virtual float RewardWeight() const = 0;
    virtual std::string RewardType() const = 0;
    virtual std::shared_ptr<engine::Sprite> Sprite() const { return _sprite; }
    virtual std::string Text() const = 0;
    virtual std::string Id() const { return Text(); }
    virtual void Collect() = 0;
    virtual void Use() {}

    // Derived rewards list these first (call RewardSO::Serialize).
    void Serialize(engine::Archive& ar) override;

    std::shared_ptr<engine::Sprite> _sprite;
    engine::Ref<RewardUIElementBase> _uiElement;
};

// A reward that adds a value to a resource handler.
template <typename THandler, typename TValue>
class CustomizableRewardSO : public RewardSO {
public:
    virtual THandler* Handler() const = 0;
    virtual TValue DataForAdd() const = 0;
    void Collect() override {
        if (THandler* handler = Handler()) handler->AddResource(DataForAdd());
    }
};

// Rounds x to the nearest whole number, halves to even, saturated into the 32-bit range.
float RoundRewardAmount(float x);

template <typename THandler>
class CurrencyRewardSO : public CustomizableRewardSO<THandler, float> {
public:
    float RewardMultiplier = 1.0f;
    float AdditionalAmount = 0.0f;

    virtual float Amount() const { return amountToAdd; }
    float AmountToAdd() const { return RoundRewardAmount(RewardMultiplier * Amount() + AdditionalAmount); }
    float DataForAdd() const override { return AmountToAdd(); }
    // Makes the reward grant `newValue` with the default multiplier.
    void SetAmount(float newValue) { AdditionalAmount = newValue - amountToAdd; }

    void Serialize(engine::Archive& ar) override {
        RewardSO::Serialize(ar);
        ar.Field("amountToAdd", amountToAdd, 0.0f);
    }

    float amountToAdd = 0.0f;
};

}  // namespace Quorvin::ResourcesFramework
