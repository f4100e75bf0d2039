#pragma once
// What the game asks of an ad mediation SDK, and what it hears back. Every call names an ad unit
// by its id; notifications carry that id and the ad's details.
#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };
const char* ToString(AdFormat format);

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

inline std::span<const EnumName<BannerPosition>> EnumNames(BannerPosition) {
    static constexpr EnumName<BannerPosition> names[] = {
        {BannerPosition::TopLeft, "TopLeft"},         {BannerPosition::TopCenter, "TopCenter"},
        {BannerPosition::TopRight, "TopRight"},       {BannerPosition::Centered, "Centered"},
        {BannerPosition::CenterLeft, "CenterLeft"},   {BannerPosition::CenterRight, "CenterRight"},
        {BannerPosition::BottomLeft, "BottomLeft"},   {BannerPosition::BottomCenter, "BottomCenter"},
        {BannerPosition::BottomRight, "BottomRight"},
    };
    return names;
}

struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // USD for this impression; negative when unknown
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct SdkConfiguration {
    std::string countryCode;  // two letters, as the SDK's configuration reports it
    bool hasUserConsent = false;
};

// Notifications of a full-screen format. Displayed, clicked, hidden and revenue carry the ad.
struct FullscreenAdEvents {
    Event<const std::string&, const AdInfo&> OnAdLoaded;
    Event<const std::string&, const AdError&> OnAdLoadFailed;
    Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailed;
    Event<const std::string&, const AdInfo&> OnAdDisplayed;
    Event<const std::string&, const AdInfo&> OnAdClicked;
    Event<const std::string&, const AdInfo&> OnAdHidden;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

struct RewardedAdEvents : FullscreenAdEvents {
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedReward;
};

struct BannerAdEvents {
    Event<const std::string&, const AdInfo&> OnAdLoaded;
    Event<const std::string&, const AdError&> OnAdLoadFailed;
    Event<const std::string&, const AdInfo&> OnAdClicked;
    Event<const std::string&, const AdInfo&> OnAdExpanded;
    Event<const std::string&, const AdInfo&> OnAdCollapsed;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Reports OnSdkInitialized some frames later.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) = 0;

    // A banner loads by itself once created, and refreshes while it exists.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // Height in density-independent pixels of an adaptive banner `width` wide (-1: full screen width).
    virtual float GetAdaptiveBannerHeight(float width = -1.0f) const = 0;

    virtual void ShowMediationDebugger() = 0;

    Event<const SdkConfiguration&> OnSdkInitialized;
    FullscreenAdEvents Interstitial;
    RewardedAdEvents Rewarded;
    BannerAdEvents Banner;
    Event<const std::string&, const AdInfo&> OnMRecAdRevenuePaid;
};

}  // namespace engine
