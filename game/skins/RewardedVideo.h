#pragma once
// The skin screens' way to a rewarded video: one call with a placement and a callback that reports
// whether the reward was earned. The game's ads facade stands behind it; without one installed,
// every request reports false (a refused video changes nothing).
#include <functional>
#include <string>

namespace Quorvin::Skins {

class IRewardedVideoShower {
public:
    virtual ~IRewardedVideoShower() = default;
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) = 0;
};

namespace RewardedVideo {
// The shower in use (not owned); none clears it.
void SetShower(IRewardedVideoShower* shower);
IRewardedVideoShower* Shower();
void Show(const std::string& placement, std::function<void(bool)> callback);
}  // namespace RewardedVideo

}  // namespace Quorvin::Skins
