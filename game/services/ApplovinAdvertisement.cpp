/*
 * Connects the ad interface to the device's mediation SDK and turns the SDK's events into one
 * answer per show. A show stores its callback and asks the SDK; the first deciding event takes the
 * callback out and answers, and later events find nothing to call. Initialize has to come first,
 * since it stores the settings that hold the ad unit ids and subscribes to the SDK, while
 * BannerInitialize creates the banner in a separate step. Without an SDK, shows answer false and
 * nothing loads.
 */
#include "game/services/ApplovinAdvertisement.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/services/DelayManager.h"
#include "game/levels/StatisticsManager.h"

namespace Quorvin {

void ApplovinSettings::Serialize(engine::Archive& ar) {
    AdvertisementSettingsBase::Serialize(ar);
    ar.Field("BannerPosition", BannerPosition, engine::BannerPosition::TopLeft);
    ar.Field("ApplovingSdkKey", ApplovingSdkKey, std::string());
    ar.Field("InterstitialAdUnitId", InterstitialAdUnitId, std::string("0"));
    ar.Field("RewardedAdUnitId", RewardedAdUnitId, std::string("0"));
    ar.Field("BannerAdUnitId", BannerAdUnitId, std::string("0"));
}

std::unique_ptr<AdvertisementImplemantationBase> ApplovinSettings::NewImplementation() {
    return std::make_unique<ApplovinAdvertisement>();
}

// Looked up for each use and null when there are no device services, so every caller has a branch
// for that.
engine::IAdMediation* ApplovinAdvertisement::Sdk() {
    engine::DeviceServices* devices = engine::DeviceServices::Current();
    return devices ? &devices->Ads() : nullptr;
}

std::string ApplovinAdvertisement::InterstitialUnit() const {
    const ApplovinSettings* s = _settings.Get();
    return s ? s->InterstitialAdUnitId : std::string();
}
std::string ApplovinAdvertisement::RewardedUnit() const {
    const ApplovinSettings* s = _settings.Get();
    return s ? s->RewardedAdUnitId : std::string();
}
std::string ApplovinAdvertisement::BannerUnit() const {
    const ApplovinSettings* s = _settings.Get();
    return s ? s->BannerAdUnitId : std::string();
}

// The callback leaves its slot before it runs. A second event for the same show then does nothing,
// and a callback that starts another ad can fill the slot without having it cleared afterwards.
void ApplovinAdvertisement::Report(ShowCallback& pending, bool result) {
    ShowCallback callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
}

void ApplovinAdvertisement::Initialize(AdvertisementSettingsBase* settings, InitializeCallback callback) {
    _isBannerReady = false;
    _initializeCallback = std::move(callback);
    // Settings of another type give null, and the code below then falls back to default values.
    _settings = dynamic_cast<ApplovinSettings*>(settings);
    engine::IAdMediation* sdk = Sdk();
    if (!sdk) {
        // Without an SDK nothing ever loads; loading still goes on.
        engine::Log::Warning("Ads: no mediation SDK; no ads will be available");
        if (DelayManager* delays = DelayManager::Instance())
            delays->ExecuteInOneFrame(
                [this] {
                    if (InitializeCallback done = std::exchange(_initializeCallback, nullptr)) done();
                },
                this);
        return;
    }
    sdk->SetHasUserConsent(StatisticsManager::Instance()->IsAcceptedConsentFlow);
    // Subscribing once keeps a repeated Initialize from handling each event twice.
    if (!_isSubscribed) {
        _isSubscribed = true;
        sdk->OnSdkInitialized.Subscribe(this, &ApplovinAdvertisement::OnSdkInitialized);

        engine::FullscreenAdEvents& inter = sdk->Interstitial;
        // An interstitial counts as shown once displayed, and the hidden event that follows finds
        // no callback. Hidden or failed without a display gives false.
        inter.OnAdDisplayed.Subscribe(
            this, [this](const std::string&, const engine::AdInfo&) { Report(_interstitialCallback, true); });
        inter.OnAdDisplayFailed.Subscribe(
            this, [this](const std::string&, const engine::AdError&, const engine::AdInfo&) {
                Report(_interstitialCallback, false);
            });
        inter.OnAdHidden.Subscribe(this, [this](const std::string&, const engine::AdInfo&) {
            Report(_interstitialCallback, false);
        });
        inter.OnAdClicked.Subscribe(
            this, [this](const std::string&, const engine::AdInfo&) { _isInterstitialClicked = true; });

        engine::RewardedAdEvents& rewarded = sdk->Rewarded;
        // For a video the reward decides: reward then hidden gives a single true, hidden without a
        // reward gives false.
        rewarded.OnAdReceivedReward.Subscribe(
            this, [this](const std::string&, const engine::AdReward&, const engine::AdInfo&) {
                Report(_rewardedCallback, true);
            });
        rewarded.OnAdDisplayFailed.Subscribe(
            this, [this](const std::string&, const engine::AdError&, const engine::AdInfo&) {
                Report(_rewardedCallback, false);
            });
        rewarded.OnAdHidden.Subscribe(
            this, [this](const std::string&, const engine::AdInfo&) { Report(_rewardedCallback, false); });
        rewarded.OnAdClicked.Subscribe(
            this, [this](const std::string&, const engine::AdInfo&) { _isRewardedVideoClicked = true; });

        // One handler serves interstitials, videos, banners and MRECs, since the record needs
        // nothing from the format itself.
        auto revenue = [this](const std::string&, const engine::AdInfo& info) { OnAdRevenuePaid(info); };
        inter.OnAdRevenuePaid.Subscribe(this, revenue);
        rewarded.OnAdRevenuePaid.Subscribe(this, revenue);
        sdk->Banner.OnAdRevenuePaid.Subscribe(this, revenue);
        sdk->OnMRecAdRevenuePaid.Subscribe(this, revenue);
    }
    sdk->SetSdkKey(_settings ? _settings->ApplovingSdkKey : std::string());
    // The callback is stored and the handlers are subscribed by now, so a report from inside this
    // call is not lost.
    sdk->InitializeSdk();
}

// The country code is kept before the callback runs, since revenue records carry it. Taking the
// callback out of its member means a repeated SDK report does not call it again.
void ApplovinAdvertisement::OnSdkInitialized(const engine::SdkConfiguration& configuration) {
    _countryCode = configuration.countryCode;
    if (InitializeCallback done = std::exchange(_initializeCallback, nullptr)) done();
    if (_settings && _settings->UseDebug)
        if (engine::IAdMediation* sdk = Sdk()) sdk->ShowMediationDebugger();
}

// Creates the banner once. An id no longer than AdUnitMinLength or a missing SDK leaves it
// uncreated, and a later call can still try.
void ApplovinAdvertisement::BannerInitialize() {
    const std::string unit = BannerUnit();
    _hasBannerUnit = !unit.empty();
    if (unit.size() <= AdUnitMinLength) return;
    engine::IAdMediation* sdk = Sdk();
    if (!sdk || _isBannerCreated) return;
    _isBannerCreated = true;
    // Subscribed before CreateBanner, so the first load result is not missed. The ready flag is
    // set before the event because the manager's handler may show the banner at once.
    sdk->Banner.OnAdLoaded.Subscribe(this, [this](const std::string&, const engine::AdInfo&) {
        _isBannerReady = true;
        InvokeLoadBannerEvent();
    });
    sdk->Banner.OnAdLoadFailed.Subscribe(
        this, [this](const std::string&, const engine::AdError&) { _isBannerReady = false; });
    sdk->CreateBanner(unit, _settings ? _settings->BannerPosition : engine::BannerPosition::TopLeft);
    sdk->SetBannerBackgroundColor(unit, _settings ? _settings->BannerBackgroundColor : engine::Color());
}

void ApplovinAdvertisement::ShowVideo(ShowCallback callback) {
    // The click flag is reset so that it speaks for this show only, and the callback is stored
    // before the SDK call, whose events need it. A callback still pending would be replaced, so
    // two videos must not overlap; the manager's _isAdShowing sees to that.
    _isRewardedVideoClicked = false;
    _rewardedCallback = std::move(callback);
    if (engine::IAdMediation* sdk = Sdk())
        sdk->ShowRewardedAd(RewardedUnit());
    else
        Report(_rewardedCallback, false);
}

void ApplovinAdvertisement::ShowInterstitial(ShowCallback callback) {
    _isInterstitialClicked = false;
    _interstitialCallback = std::move(callback);
    if (engine::IAdMediation* sdk = Sdk())
        sdk->ShowInterstitial(InterstitialUnit());
    else
        Report(_interstitialCallback, false);
}

void ApplovinAdvertisement::ShowBanner() {
    if (!_hasBannerUnit) return;
    if (engine::IAdMediation* sdk = Sdk()) sdk->ShowBanner(BannerUnit());
}

void ApplovinAdvertisement::HideBanner() {
    if (!_hasBannerUnit) return;
    if (engine::IAdMediation* sdk = Sdk()) sdk->HideBanner(BannerUnit());
}

void ApplovinAdvertisement::LoadVideo() {
    if (engine::IAdMediation* sdk = Sdk()) sdk->LoadRewardedAd(RewardedUnit());
}

void ApplovinAdvertisement::LoadInterstitial() {
    if (engine::IAdMediation* sdk = Sdk()) sdk->LoadInterstitial(InterstitialUnit());
}

bool ApplovinAdvertisement::IsVideoReady() const {
    const engine::IAdMediation* sdk = Sdk();
    return sdk && sdk->IsRewardedAdReady(RewardedUnit());
}

bool ApplovinAdvertisement::IsInterstitialReady() const {
    const engine::IAdMediation* sdk = Sdk();
    return sdk && sdk->IsInterstitialReady(InterstitialUnit());
}

float ApplovinAdvertisement::BannerHeight() const {
    const engine::IAdMediation* sdk = Sdk();
    return sdk ? sdk->GetAdaptiveBannerHeight(-1.0f) : 0.0f;
}

void ApplovinAdvertisement::OnAdRevenuePaid(const engine::AdInfo& info) {
    // Zero revenue is still sent; only a negative amount is dropped.
    if (info.revenue < 0.0) return;
    AnalyticsAdRevenueInfo record;
    record.Value = info.revenue;
    record.NetworkName = info.networkName;
    record.Location = _countryCode;
    record.Placement = info.placement;
    record.AdUnitIdentifier = info.adUnitIdentifier;
    record.Currency = "USD";
    AnalyticsManager::Instance()->SendAdRevenue(record, AnalyticsType::Firebase);
}

}  // namespace Quorvin
