/*
 * Creates a settings asset's ad implementation on demand, serializes the settings common to all
 * networks, and gives the dummy network a start-up that still reports back.
 */
#include "game/services/AdvertisementImplemantationBase.h"

#include "game/core/services/DelayManager.h"
#include "game/services/DummyAdvertisement.h"

namespace Quorvin {

AdvertisementImplemantationBase* AdvertisementSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return _implementation.get();
}

// The third arguments repeat the members' initial values in the class, so change both together.
void AdvertisementSettingsBase::Serialize(engine::Archive& ar) {
    ar.Field("UseDebug", UseDebug, false);
    ar.Field("ShouldShowBannerOnLoad", ShouldShowBannerOnLoad, false);
    ar.Field("BannerLoadingDelay", BannerLoadingDelay, 30.0f);
    ar.Field("BannerBackgroundColor", BannerBackgroundColor);
    ar.Field("BannerHeightLocation", BannerHeightLocation, CommonBannerHeightLocation::Bottom);
    ar.Field("BannerHeightRatio", BannerHeightRatio, 0.1f);
}

void DummyAdvertisement::Initialize(AdvertisementSettingsBase* /*settings*/, InitializeCallback callback) {
    if (!callback) return;
    // The delay keeps the callback out of this call; without a DelayManager it runs inside it.
    if (DelayManager* delays = DelayManager::Instance())
        delays->ExecuteInOneFrame(std::move(callback), this);
    else
        callback();
}

}  // namespace Quorvin
