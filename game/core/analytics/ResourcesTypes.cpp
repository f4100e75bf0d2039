/*
 * Lists the concrete classes of the resource, analytics and deep-link modules in two registries:
 * data assets go to the one for ScriptableObject, scene behaviours to the ComponentRegistry. A new
 * class of either sort needs its line here, in the registry that fits its base class.
 */
#include "game/core/analytics/ResourcesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/core/analytics/AnalyticsSettings.h"
#include "game/core/analytics/DeepLinks.h"
#include "game/core/analytics/PostAdvertisementGameInitializeEntity.h"
#include "game/core/currencies/CurrencyDataConfig.h"
#include "game/core/currencies/ResourceHandlerCreator.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/rewards/GroupRewardSO.h"
#include "game/core/rewards/RewardUIElementBase.h"

namespace Quorvin {

void RegisterResourcesTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<ResourcesFramework::CurrencyDataConfig>();
    Assets::Register<ResourcesFramework::Demo::MainCurrencyRewardSO>();
    Assets::Register<ResourcesFramework::GroupRewardSO>();
    Assets::Register<AnalyticsConfig>();
    // Only the concrete settings are listed. AnalyticsSettingsBase has a pure virtual method, so
    // no object of it can be made; the same holds for DeepLinkImplementation below.
    Assets::Register<EditorAnalyticsSettings>();
    Assets::Register<AppmetricaAnalyticsSettings>();
    Assets::Register<AppsflyerAnalyticsSettings>();
    Assets::Register<FacebookAnalyticsSettings>();
    Assets::Register<AppmetricaAnalyticsConfig>();
    Assets::Register<AppsFlyerAnalyticsConfig>();
    Assets::Register<ResourceDeepLinkImplementation>();
    Assets::Register<GameLoading::PostAdvertisementGameInitializeEntity>();

    engine::ComponentRegistry::Register<AppsFlyerAnalytics>();
    engine::ComponentRegistry::Register<DeepLinkHandler>();
    engine::ComponentRegistry::Register<ResourcesFramework::Demo::TestAddMoney>();
    engine::ComponentRegistry::Register<ResourcesFramework::RewardUIElementBase>();
}

}  // namespace Quorvin
