/*
 * Hands the skins' video requests on to the ads facade.
 */
#include "game/flow/AdsRewardedVideoShower.h"

#include "game/services/AdvertisementManager.h"

namespace Quorvin {

void AdsRewardedVideoShower::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    AdvertisementManager::Instance()->ShowVideo(
        [callback = std::move(callback)](bool watched) {
            // The caller may pass an empty callback.
            if (callback) callback(watched);
        },
        placement);
}

void AdsRewardedVideoShower::Install() {
    // Static because only its address is handed over, so it must outlive this call.
    static AdsRewardedVideoShower shower;
    Skins::RewardedVideo::SetShower(&shower);
}

}  // namespace Quorvin
