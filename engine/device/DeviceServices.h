#pragma once
// Everything of the device and the outside world the game reaches for, owned for the run by one
// engine system of the Application: haptics, the URL opener, local notifications, store
// review, HTTP downloads, the system language, and the SDK stand-ins (ad mediation, app
// analytics, attribution, social network, online services), which it ticks at every frame start
// on real time.
//
// The app installs it once, after creating the Application:
//   auto options = engine::DeviceOptions::FromArgs(argc, argv);
//   engine::devices::Install(app, options);
// and game code finds it with engine::DeviceServices::Current().
#include <memory>

#include "engine/device/DeviceOptions.h"
#include "engine/device/Haptics.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/StoreReview.h"
#include "engine/device/SystemLanguage.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/sdk/ads/AdMediationStandIn.h"
#include "engine/sdk/analytics/AppAnalyticsStandIn.h"
#include "engine/sdk/analytics/AttributionStandIn.h"
#include "engine/sdk/analytics/SocialSdkStandIn.h"
#include "engine/sdk/online/OnlineServicesStandIn.h"

namespace engine {

class Application;
class AdOverlayPresenter;

class DeviceServices final : public EngineSystem {
public:
    // `launcher` replaces the URL opener's program launcher (tests).
    explicit DeviceServices(const DeviceOptions& options, UrlOpener::Launcher launcher = {});
    ~DeviceServices() override;

    // The current Application's services, or null when none were installed.
    static DeviceServices* Current();

    const DeviceOptions& Options() const { return options_; }
    const LanguageChoice& Language() const { return language_; }

    Haptics& GetHaptics() { return haptics_; }
    UrlOpener& GetUrlOpener() { return urlOpener_; }
    LocalNotifications& GetNotifications() { return notifications_; }
    StoreReview& GetStoreReview() { return storeReview_; }
    HttpClient& GetHttp() { return *http_; }

    // The interfaces game code calls...
    IAdMediation& Ads() { return ads_; }
    IAppAnalytics& AppAnalytics() { return appAnalytics_; }
    IAttribution& Attribution() { return attribution_; }
    ISocialSdk& Social() { return social_; }
    IOnlineServices& OnlineServices() { return online_; }
    // ...and the stand-ins behind them, for tests, scripts and the debug menu.
    AdMediationStandIn& StandInAds() { return ads_; }
    AppAnalyticsStandIn& StandInAppAnalytics() { return appAnalytics_; }
    AttributionStandIn& StandInAttribution() { return attribution_; }
    SocialSdkStandIn& StandInSocial() { return social_; }
    OnlineServicesStandIn& StandInOnlineServices() { return online_; }

    // Where app analytics go: <data dir>/analytics/app_analytics.jsonl.
    static std::filesystem::path AnalyticsFile(const std::filesystem::path& dataDir);

    void OnFrameStart() override;
    void OnShutdown() override;

private:
    DeviceOptions options_;
    LanguageChoice language_;
    Haptics haptics_;
    UrlOpener urlOpener_;
    LocalNotifications notifications_;
    StoreReview storeReview_;
    std::unique_ptr<HttpClient> http_;
    AdMediationStandIn ads_;
    AppAnalyticsStandIn appAnalytics_;
    AttributionStandIn attribution_;
    SocialSdkStandIn social_;
    OnlineServicesStandIn online_;
};

namespace devices {

// Applies the options to the process-wide device facts (platform, memory, safe area, offline
// reachability), adds an AudioSystem (null output when headless) unless the app has one, and adds
// the DeviceServices system. Until a presenter draws ads in the window, shown ads close by
// themselves when their countdown ends (unless --ads-close-after says otherwise); whoever attaches
// a presenter sets Settings().autoCloseSeconds to 0 so the player closes them. A second call
// returns the services already installed.
DeviceServices& Install(Application& app, const DeviceOptions& options);

// Shows the ad stand-in's ads in the window (or the offscreen picture) through an
// AdOverlayPresenter, so the player closes them; --ads-close-after still closes them after that
// many seconds. Does nothing, and returns null, when the app draws nothing (plain headless runs,
// where ads end by script), has no UI system, or has no services installed. Call after
// ui::UISystem::Install; a second call returns the overlay already attached.
AdOverlayPresenter* AttachAdOverlay(Application& app);

}  // namespace devices

}  // namespace engine
