#pragma once
// The ad network of the mediation SDK (the engine's ad stand-in on this platform) and its
// settings. Each pending show reports once: the first notification that reports it wins, later
// ones find nothing. An interstitial reports success when it is displayed; a rewarded video when
// its reward is granted, failure when it is hidden or fails to display first. Revenue of 0 or
// more goes to analytics. The SDK key and the unit ids are settings and never logged.
#include <cstddef>
#include <string>

#include "engine/sdk/ads/AdMediation.h"
#include "game/services/AdvertisementImplemantationBase.h"

namespace Quorvin {

class ApplovinSettings : public AdvertisementSettingsBase {
public:
    engine::BannerPosition BannerPosition = engine::BannerPosition::TopLeft;
    std::string ApplovingSdkKey;
    std::string InterstitialAdUnitId = "0";
    std::string RewardedAdUnitId = "0";
    std::string BannerAdUnitId = "0";

    void Serialize(engine::Archive& ar) override;

protected:
    std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() override;
};

class ApplovinAdvertisement : public AdvertisementImplemantationBase {
public:
    // A banner unit id must be longer than this to make a banner.
    static constexpr std::size_t AdUnitMinLength = 10;

    bool IsVideoReady() const override;
    bool IsInterstitialReady() const override;
    bool IsBannerReady() const override { return _isBannerReady; }
    bool IsRewardedVideoClicked() const override { return _isRewardedVideoClicked; }
    bool IsInterstitialClicked() const override { return _isInterstitialClicked; }
    bool IsBannerClicked() const override { return false; }
    float BannerHeight() const override;
    Gdpr::GdprStatus GdprStatus() const override { return _gdprStatus; }
    void Initialize(AdvertisementSettingsBase* settings, InitializeCallback callback) override;
    void BannerInitialize() override;
    void ShowVideo(ShowCallback callback) override;
    void ShowInterstitial(ShowCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadVideo() override;
    void LoadInterstitial() override;
    void LoadBanner() override {}  // the SDK loads a banner by itself once it is created
    void OnApplicationPause(bool /*paused*/) override {}

    bool HasBannerUnit() const { return _hasBannerUnit; }
    bool IsBannerCreated() const { return _isBannerCreated; }
    bool HasPendingVideo() const { return static_cast<bool>(_rewardedCallback); }
    bool HasPendingInterstitial() const { return static_cast<bool>(_interstitialCallback); }

private:
    // The SDK of the running application's device services, or null.
    static engine::IAdMediation* Sdk();
    std::string InterstitialUnit() const;
    std::string RewardedUnit() const;
    std::string BannerUnit() const;

    // Runs the pending callback, if any, after clearing it.
    static void Report(ShowCallback& pending, bool result);
    void OnSdkInitialized(const engine::SdkConfiguration& configuration);
    void OnAdRevenuePaid(const engine::AdInfo& info);

    ShowCallback _rewardedCallback;
    ShowCallback _interstitialCallback;
    InitializeCallback _initializeCallback;
    engine::Ref<ApplovinSettings> _settings;
    std::string _countryCode;
    bool _isRewardedVideoClicked = false;
    bool _isInterstitialClicked = false;
    bool _isBannerReady = false;
    bool _hasBannerUnit = false;
    bool _isBannerCreated = false;
    bool _isSubscribed = false;
    Gdpr::GdprStatus _gdprStatus = Gdpr::GdprStatus::None;
};

}  // namespace Quorvin
