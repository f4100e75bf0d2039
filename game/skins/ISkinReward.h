/*
 * Declares two abstract interfaces, one for a single skin and one for the model of its category,
 * so that screens and appliers can work with a skin without knowing its category. The progress
 * bar, for example, reads amounts, collects, equips and resets through ISkinReward alone.
 */
#pragma once
// The contracts between skin assets and their category model: a skin asset (ISkinReward) asks its
// model (ISkinHandler) for everything that is stored; the model owns, equips and records progress.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/skins/SkinInfo.h"
#include "game/skins/SkinTypes.h"

namespace Quorvin::ResourcesFramework {
class RewardSO;
}

namespace Quorvin::Skins {

// AsReward() lets a holder keep the skin as a RewardSO, as the progress bar does between its
// Initialize() and Hide().
class ISkinReward {
public:
    virtual ~ISkinReward() = default;
    virtual std::string SkinType() const = 0;
    virtual std::string UnlockType() const = 0;
    virtual void SetUnlockType(const std::string& value) = 0;
    virtual std::string Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual std::string SkinRarity() const = 0;
    virtual bool IsUsed() const = 0;
    virtual bool IsDefault() const = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(bool value) = 0;
    virtual std::shared_ptr<engine::Sprite> Sprite() const = 0;
    virtual std::shared_ptr<engine::Sprite> InactiveSprite() const = 0;
    virtual SkinProgressInfo GetInfo() const = 0;
    virtual const std::vector<SkinProgressInfo>& SkinGetInfos() const = 0;
    // The type is qualified because the method's own name hides it inside the class. Appliers take
    // the result as the look to put on.
    virtual Skins::SkinInfo* SkinInfo() = 0;
    virtual SkinState CurrentSkinState() const = 0;
    // The progress bar reads this as the amount stored and GetSkinInfo() as the amount required:
    // 40 and 100 fill it to 0.4.
    virtual SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const = 0;
    virtual SkinProgressInfo GetSkinInfo(SkinGetType type) const = 0;
    virtual bool IsProgressCompleted(SkinGetType type) const = 0;
    // With false for the second argument the bar adds percent and leaves owning to a later
    // Collect().
    virtual void Collect(SkinValue value, bool shouldCollectWhenComplete) = 0;
    virtual void Collect() = 0;
    virtual void ResetProgressSkin() = 0;
    virtual void Use() = 0;
    virtual void SkinCollected() = 0;
    // The same asset as a reward.
    virtual ResourcesFramework::RewardSO* AsReward() = 0;
};

class ISkinHandler {
public:
    virtual ~ISkinHandler() = default;
    virtual void AddResource(SkinValue value) = 0;
    virtual void RemoveResource(SkinValue value) = 0;
    virtual void RemoveSkinFromProgress(const std::string& id) = 0;
    virtual void CheckDefaultPurchased() = 0;
    virtual void UseDefault() = 0;
    virtual bool HasResource(const SkinValue& value) const = 0;
    virtual void Use(const std::string& id) = 0;
    virtual SkinProgressInfo GetSkinProgressInfo(const SkinValue& value) const = 0;
    virtual void UnlockRandom() = 0;
    virtual void ResetToDefault() = 0;
    virtual std::string ValidateSkins() = 0;
    virtual ResourcesFramework::RewardSO* GetProgressSkin() = 0;
    virtual ISkinReward* SkinForId(const std::string& id) const = 0;
    virtual std::string UsedSkin() const = 0;
};

}  // namespace Quorvin::Skins
