#pragma once
// The skin screens' rewarded videos, shown through the game's ads facade. Install() puts the one
// process-wide adapter behind Skins::RewardedVideo; it forwards every request to
// AdvertisementManager::ShowVideo with the request's placement, and its callback reports whether
// the video was watched (the facade reports exactly once, also when it refuses at once).
#include <functional>
#include <string>

#include "game/skins/RewardedVideo.h"

namespace Quorvin {

class AdsRewardedVideoShower : public Skins::IRewardedVideoShower {
public:
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) override;

    // Installs the adapter as the skins' rewarded-video shower (again is harmless).
    static void Install();
};

}  // namespace Quorvin
