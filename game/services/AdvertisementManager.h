#pragma once
// The one entry point for ads: rewarded videos, interstitials and the banner over one ad network
// (AdvertisementImplemantationBase). It applies the gates (completed levels, the ad lock after
// every ad, the ads-disabled flag), keeps every ad kind loading on 5-second real-time loops,
// pauses music and sound effects and blocks the user interface while an ad shows, reports every
// ad to analytics, and remembers a running ad so that one cut short by the end of the run is
// reported as "canceled" at the next start.
//
//   AdvertisementManager::Instance()->ShowVideo([](bool watched) { ... }, "win_screen");
//   AdvertisementManager::Instance()->ShowInterstitial("WinScreen", [](bool shown) { ... });
//
// A callback runs exactly once, on the main thread, possibly inside the call (when the request is
// refused at once). Callers that may die first bind their own lifetime into it.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/runtime/Task.h"
#include "game/core/services/Timer.h"
#include "game/core/singletons/Singleton.h"
#include "game/core/startup/GameInitializeEntityBase.h"
#include "game/levels/StatisticsManager.h"
#include "game/services/AdvertisementImplemantationBase.h"
#include "game/services/BannerShowInfo.h"

namespace Quorvin {

class AdvertisementManagerConfig : public engine::ScriptableObject {
public:
    MultiPlatformAdvertisementSettings PlatformSettings;
    float TimeBetweenAds = 30.0f;  // real seconds of the ad lock after every ad
    int LevelsCountToShowInters = 2;
    float StartAdLockDuration = 0.0f;  // real seconds of ad lock from the start (0: none)

    // The settings asset of the platform the game runs as.
    AdvertisementSettingsBase* Settings() const { return PlatformSettings.Value().Get(); }

    void Serialize(engine::Archive& ar) override;
};

class AdvertisementManager : public Singleton<AdvertisementManager> {
public:
    using ShowCallback = std::function<void(bool)>;

    static constexpr float MinBannerSize = 50.0f;  // pixels
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    static constexpr const char* RewardedAdTypeString = "rewarded";
    static constexpr float ReloadInterval = 5.0f;  // real seconds of the load and retry loops
    static constexpr const char* AdsDisabledKey = "is_ads_disabled";

    // Raised once, when the ad SDK has initialised (after OnInitialized).
    static engine::Event<>& OnStaticInitialized();
    engine::Event<> OnInitialized;
    engine::Event<bool> OnAdsDisablingChanged;
    engine::Event<const BannerShowInfo&> OnBannerStateChanged;

    // The ads configuration: set by a start-up step that carries one, else fetched from the
    // configuration registry at initialisation.
    static AdvertisementManagerConfig* Config();
    static void SetConfig(AdvertisementManagerConfig* config);

    ~AdvertisementManager() override;
    void Initialize() override;
    // Ends once the ad SDK has initialised.
    engine::Task<> LoadingAwait() override;

    virtual int CompletedLevelsCount() const;
    virtual void ShowVideo(ShowCallback callback, const std::string& placement);
    virtual void ShowInterstitial(const std::string& placement, ShowCallback callback);
    virtual void ShowBanner(const std::string& placement);
    virtual void HideBanner();
    virtual bool TryShowBanner(const std::string& placement);
    virtual void ShowNoVideo();
    virtual void ShowNoInternet();
    virtual void AdShowStarted(AdType adType, const std::string& placement);
    virtual void AdShowed(AdType adType, const std::string& placement, bool success, bool clicked);

    bool IsVideoAdAvailable() const;
    bool HasInternet() const;
    bool IsAdsDisabled() const;
    // Saves the flag; true hides the banner; then raises OnAdsDisablingChanged.
    void SetIsAdsDisabled(bool disabled);
    Gdpr::GdprStatus GdprStatus() const;
    float BannerHeight() const;
    bool CanShowAd() const { return !IsAdLocked() && !IsAdsDisabled(); }
    bool IsAdLocked() const;
    bool IsInitialized() const { return _completionTask.IsCompleted(); }
    bool IsBannerWanted() const { return _isBannerWanted; }

    AdvertisementImplemantationBase* CurrentAdvertisement() const { return _currentAdvertisement.Get(); }
    BannerShowInfo& CurrentBannerInfo() { return _currentBannerInfo; }

    void AddAdLocker(float seconds);
    void AddAdLocker();
    void TryLoadVideo(bool force);
    void TryLoadInterstitial(bool force);
    void TryLoadBanner(bool force);
    void TryLoadAll(bool force);
    // false pauses the music, then the sound effects; true resumes them in that order.
    void SwitchGameAvailability(bool available);

    // The text of an ad type in analytics events.
    static std::string AdTypeString(AdType adType);

private:
    using TimerSlot = std::unique_ptr<CustomUpdate::UnscaledTimer>;
    // Stops the slot's timer and starts a new one that calls `onComplete` when it ends.
    void RestartTimer(TimerSlot& slot, float seconds, std::function<void()> onComplete);
    static void StopTimer(TimerSlot& slot);

    void OnAdvertisementInitialized();
    void OnApplicationPause(bool paused);
    void OnBannerLoaded();
    void OnNetworkReachabilityChanged(bool reachable);
    void OnVideoEnded(const std::string& placement, const ShowCallback& callback, bool success);
    void OnInterstitialEnded(const std::string& placement, const ShowCallback& callback, bool success);
    void BlockUi();
    void UnBlockUi();
    void SendAdEvent(const std::string& eventName, const std::string& adType, const std::string& placement,
                     const std::string& result, bool connection);

    engine::Ref<AdvertisementSettingsBase> _settings;
    engine::Ref<AdvertisementImplemantationBase> _currentAdvertisement;
    std::unique_ptr<AdvertisementImplemantationBase> _ownAdvertisement;  // the fallback dummy
    BannerShowInfo _currentBannerInfo;
    TimerSlot _adLockTimer;
    TimerSlot _interstitialReloadTimer;
    TimerSlot _rewardedReloadTimer;
    TimerSlot _bannerRetryTimer;
    bool _isNotAvailableReported = false;
    bool _isAdShowing = false;  // between a show and its end handler
    bool _isBannerWanted = true;
    engine::TaskCompletionSource<> _completionTask;
};

}  // namespace Quorvin

namespace GameLoading {

// Start-up step: brings the ads facade into being and waits until the ad SDK has initialised.
class AdvertisementGameInitializeEntity : public GameInitializeEntityBase {
public:
    engine::Ref<Quorvin::AdvertisementManagerConfig> _config;

    void Serialize(engine::Archive& ar) override;
    engine::Task<> Load() override;
};

}  // namespace GameLoading
