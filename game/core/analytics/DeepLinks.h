#pragma once
// Deep links carrying a key: each implementation acts once per key (a reward granted once, kept
// across runs by "<key>_deeplink_collected"). DeepLinkHandler hears the attribution SDK's found
// deep links and applies the implementation of their key.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "game/core/rewards/RewardSO.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"

namespace Quorvin {

class DeepLinkImplementation : public engine::ScriptableObject {
public:
    const std::string& Key() const { return _key; }
    virtual void Apply() = 0;
    void Serialize(engine::Archive& ar) override { ar.Field("_key", _key, std::string()); }
    std::string _key;
};

class ResourceDeepLinkImplementation : public DeepLinkImplementation {
public:
    static constexpr const char* CollectedPostfix = "_deeplink_collected";

    ResourcesFramework::RewardSO* Reward() const { return _reward.Get(); }
    const std::string& SaveKey();
    bool IsResourceCollected();
    void SetIsResourceCollected(bool collected);
    void Apply() override;

    void Serialize(engine::Archive& ar) override {
        DeepLinkImplementation::Serialize(ar);
        ar.Field("_reward", _reward);
        ar.Field("_shouldUse", _shouldUse, true);
    }

    engine::Ref<ResourcesFramework::RewardSO> _reward;
    bool _shouldUse = true;

private:
    std::string _saveKey;
};

// The attribution SDK's callback object: raises its conversion data and found deep links.
class AppsFlyerAnalytics : public engine::MonoBehaviour {
public:
    static engine::Event<const engine::AnalyticsParams&>& OnConversionDataFetch();
    static engine::Event<const std::string&>& OnDeepLinkFetch();

    void Awake() override;
};

class DeepLinkHandler : public SingletonMonoBehaviourResource<DeepLinkHandler> {
public:
    void Initialize() override;
    DeepLinkImplementation* GetImplementation(const std::string& key) const;
    void HandleDeepLink(const std::string& value);

    void Serialize(engine::Archive& ar) { ar.Field("_implementations", _implementations); }

    std::vector<engine::Ref<DeepLinkImplementation>> _implementations;
};

}  // namespace Quorvin
