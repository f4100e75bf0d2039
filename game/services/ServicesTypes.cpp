/*
 * Enters the services' data assets in the ScriptableObject registry and their components in the
 * component registry.
 */
#include "game/services/ServicesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/ApplovinAdvertisement.h"
#include "game/services/DummyAdvertisement.h"
#include "game/services/OnlineServicesManager.h"
#include "game/services/RemoteSettings.h"
#include "game/services/UrlConfig.h"
#include "game/services/sample/AdsDemoFlow.h"

namespace Quorvin {

void RegisterServicesTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<AdvertisementManagerConfig>();
    Assets::Register<ApplovinSettings>();
    Assets::Register<DummyAdvertisementSettings>();
    Assets::Register<LocationRemoteSettings>();
    Assets::Register<UrlConfig>();
    // The GameLoading entities are data assets too, so they share the registry of the configs
    // above.
    Assets::Register<GameLoading::AdvertisementGameInitializeEntity>();
    Assets::Register<GameLoading::OnlineServicesGameInitializeEntity>();
    // The button refers to a UrlConfig, but the pair is split: the link is an asset, the button a
    // component.
    engine::ComponentRegistry::Register<OpenUrlButton>();
    engine::ComponentRegistry::Register<AdsDemoFlow>();
}

}  // namespace Quorvin
