#pragma once
// How the ad stand-in shows its placeholder ads. The stand-in decides what is on screen and for
// how long; a presenter draws it (a full-screen card with an "AD" label, a countdown and, once
// the countdown ends, a working close button; the banner strip) and reports the player's clicks back
// through AdMediationStandIn::ClickCurrentAd / CloseCurrentAd. Without a presenter (headless
// runs) nothing is drawn and shows end by script.
#include <string>

#include "engine/base/Color.h"
#include "engine/sdk/ads/AdMediation.h"

namespace engine {

struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    double durationSeconds = 0.0;  // the countdown; the close button appears when it ends
};

struct BannerPresentation {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    Color backgroundColor;  // all zero by default
    float heightDp = 50.0f;
    bool visible = false;  // loaded and asked to show
};

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void BeginAd(const AdPresentation& ad) = 0;
    // Every frame while the ad is up.
    virtual void UpdateAd(double secondsLeft, bool closable) = 0;
    virtual void EndAd() = 0;
    // Whenever a banner's state changes.
    virtual void UpdateBanner(const BannerPresentation& banner) = 0;
};

}  // namespace engine
