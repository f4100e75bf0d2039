#pragma once
// A local ad mediation SDK. It fills every load after a short real-time delay, "shows" an ad
// by handing it to a presenter (a placeholder in the window) or, in headless runs, by letting a
// script or a test end it, and raises the notifications a real mediation SDK raises, in the order
// it raises them:
//   show:  displayed, revenue paid      (revenue before displayed with RevenueBeforeDisplayed)
//   click: clicked
//   close: reward received (rewarded, only when the ad ran to its end), hidden
//          (hidden before the reward with RewardAfterHidden)
// It can be told to fail loads or shows. Everything it raises comes from Tick(), never from inside
// the call that caused it.
#include <map>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/sdk/SdkStandIn.h"
#include "engine/sdk/ads/AdMediation.h"
#include "engine/sdk/ads/AdPresenter.h"
#include "engine/sdk/detail/NotificationQueue.h"

namespace engine {

enum class AdNotificationOrder {
    Standard,
    RewardAfterHidden,       // some networks report the reward after the ad has closed
    RevenueBeforeDisplayed,  // some report the impression's revenue first
};

struct AdMediationStandInSettings {
    int initializationFrames = 3;   // frames from InitializeSdk to OnSdkInitialized (>= 1)
    double loadDelaySeconds = 1.0;  // real seconds from a load to loaded / failed to load
    double adDurationSeconds =
        5.0;  // countdown of a full-screen ad; a rewarded ad earns its reward at the end
    double autoCloseSeconds = 0.0;   // > 0: a shown ad closes itself after this many real seconds; 0: waits
    std::string countryCode = "US";  // reported in the SDK configuration
    std::string networkName = "StandIn Network";
    double interstitialRevenue = 0.01;  // USD per impression (negative: unknown)
    double rewardedRevenue = 0.02;
    double bannerRevenue = 0.001;  // per banner load shown
    double bannerRefreshSeconds = 30.0;
    AdReward reward{"reward", 1};
    float screenWidthDp = 360.0f;  // width of a full-width banner
    bool failLoads = false;        // loads report "no fill"
    bool failShows = false;        // shows report "failed to display" (the loaded ad is used up)
    AdNotificationOrder order = AdNotificationOrder::Standard;
};

class AdMediationStandIn final : public IAdMediation, public SdkStandIn {
public:
    explicit AdMediationStandIn(AdMediationStandInSettings settings = {});

    // Settings may be changed at any time (a debug menu, a test); they apply to what starts next.
    AdMediationStandInSettings& Settings() { return settings_; }
    // The presenter draws ads; `owner`, when given, ends the link when it dies.
    void SetPresenter(IAdPresenter* presenter, const Trackable* owner = nullptr);

    // IAdMediation
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) override {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) override {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight(float width = -1.0f) const override;
    void ShowMediationDebugger() override;

    // SdkStandIn
    void Tick(double unscaledDeltaSeconds) override;

    // The player (or a script) acting on the ad on screen. Each does nothing when no ad is up.
    void ClickCurrentAd();
    // Closes it now: a rewarded ad closed before its countdown ended earns nothing.
    void CloseCurrentAd();
    // Lets it run to its end, then closes it.
    void FinishCurrentAd();
    void ClickBanner(const std::string& adUnitId);

    bool IsShowing() const { return showing_.has_value(); }
    // The ad on screen, if any.
    const AdPresentation* CurrentAd() const { return showing_ ? &showing_->presentation : nullptr; }
    double CurrentAdElapsed() const { return showing_ ? showing_->elapsed : 0.0; }
    const BannerPresentation* GetBanner(const std::string& adUnitId) const;
    bool HasUserConsent() const { return consent_; }
    const std::string& SdkKey() const { return sdkKey_; }
    int DebuggerShownCount() const { return debuggerShown_; }

private:
    enum class LoadState { Idle, Loading, Ready };
    struct Unit {
        LoadState state = LoadState::Idle;
        double timer = 0.0;
    };
    struct Showing {
        AdPresentation presentation;
        AdInfo info;
        double elapsed = 0.0;
    };
    struct BannerSlot {
        BannerPresentation view;
        bool loaded = false;
        bool paid = false;   // revenue for the current load was reported
        double timer = 0.0;  // until the load (or the next refresh) completes
    };

    static bool Due(double remainingSeconds);
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void End(bool ranToEnd);
    AdInfo InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
    FullscreenAdEvents& EventsOf(AdFormat format);
    IAdPresenter* Presenter() const;
    void TickBanners(double dt);
    void PresentBanner(const BannerSlot& banner);

    AdMediationStandInSettings settings_;
    detail::NotificationQueue queue_;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::map<std::string, BannerSlot> banners_;
    std::optional<Showing> showing_;
    IAdPresenter* presenter_ = nullptr;
    LifeWeak presenterLife_;
    bool presenterBound_ = false;
    std::string sdkKey_;
    bool consent_ = false;
    bool initialized_ = false;
    int initFramesLeft_ = 0;
    int debuggerShown_ = 0;
};

}  // namespace engine
