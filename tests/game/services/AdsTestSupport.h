/*
 * Builds a complete run of the game around the ads facade and gives tests the handles to steer it
 * and read what it did. A test gets a run from the fixture, may still change its settings, then
 * calls Start, which makes the facade and lets the fake network finish initialising. The fake
 * keeps the callback of each request and counts the calls; the test fires the callback when the ad
 * should end. Events, toasts and revenue are collected in memory for the checks. The data folder
 * and the reachability belong to the fixture and outlive a run, which is what makes a restart
 * possible.
 */
#pragma once
// A run of the game's ads facade on the manual clock: device services with the ad stand-in (ads
// end only by script), the configuration registry with analytics (the app-analytics stand-in and
// a recorder of ad revenue), toasts recorded, the screens manager of the project's templates (for
// its blocker), a 1080 x 1920 screen and a reachability the test sets. The ad network is either a
// fake the test drives or the mediation implementation over the stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/net/Reachability.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/ui/Toasts.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/ApplovinAdvertisement.h"
#include "support/TempDataFolder.h"

namespace adstest {

// An ad network the test drives by hand.
class FakeAdvertisement : public Quorvin::AdvertisementImplemantationBase {
public:
    // The test sets the ready flags. Showing a video or an interstitial clears its flag, as an ad
    // is used up by one show, but the banner's flag stays until the test changes it.
    bool videoReady = false;
    bool interstitialReady = false;
    bool bannerReady = false;
    bool videoClicked = false;
    bool interstitialClicked = false;
    // Loads are only counted: asking for one never makes an ad ready.
    int loadVideoCalls = 0;
    int loadInterstitialCalls = 0;
    int loadBannerCalls = 0;
    int showBannerCalls = 0;
    int hideBannerCalls = 0;
    int bannerInitializeCalls = 0;
    std::vector<bool> pauses;
    // Callbacks waiting for the test. Each slot holds one, so a second show of the same kind
    // before the first ended would replace it.
    InitializeCallback initialize;
    ShowCallback video;
    ShowCallback interstitial;

    bool IsVideoReady() const override { return videoReady; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsBannerReady() const override { return bannerReady; }
    bool IsRewardedVideoClicked() const override { return videoClicked; }
    bool IsInterstitialClicked() const override { return interstitialClicked; }
    bool IsBannerClicked() const override { return false; }
    // A fixed answer that differs from the tenth of the screen height the facade reports on a 1920
    // pixel screen.
    float BannerHeight() const override { return 50.0f; }
    Gdpr::GdprStatus GdprStatus() const override { return Gdpr::GdprStatus::None; }
    // The settings are ignored and nothing is called back yet, so a test can look at the time
    // before the network is ready.
    void Initialize(Quorvin::AdvertisementSettingsBase*, InitializeCallback callback) override {
        initialize = std::move(callback);
    }
    void BannerInitialize() override { ++bannerInitializeCalls; }
    void ShowVideo(ShowCallback callback) override {
        videoReady = false;
        video = std::move(callback);
    }
    void ShowInterstitial(ShowCallback callback) override {
        interstitialReady = false;
        interstitial = std::move(callback);
    }
    void ShowBanner() override { ++showBannerCalls; }
    void HideBanner() override { ++hideBannerCalls; }
    void LoadVideo() override { ++loadVideoCalls; }
    void LoadInterstitial() override { ++loadInterstitialCalls; }
    void LoadBanner() override { ++loadBannerCalls; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    void FinishInitialize() {
        // The slot is emptied before the call, so a callback that makes a new request can fill it
        // again. A second call with an empty slot does nothing; the same holds for the two methods
        // that end an ad.
        if (initialize) std::exchange(initialize, nullptr)();
    }
    void EndVideo(bool success) {
        if (video) std::exchange(video, nullptr)(success);
    }
    void EndInterstitial(bool success) {
        if (interstitial) std::exchange(interstitial, nullptr)(success);
    }
    // Ready is set before the event is raised, so a listener that shows the banner at once finds
    // it ready.
    void BannerLoaded() {
        bannerReady = true;
        InvokeLoadBannerEvent();
    }
};

class FakeAdvertisementSettings : public Quorvin::AdvertisementSettingsBase {
public:
    // The cast relies on NewImplementation below, which makes no other type.
    FakeAdvertisement* Fake() { return static_cast<FakeAdvertisement*>(Implementation()); }

protected:
    std::unique_ptr<Quorvin::AdvertisementImplemantationBase> NewImplementation() override {
        return std::make_unique<FakeAdvertisement>();
    }
};

// A back end of the ad-revenue routing that keeps what it gets.
class RevenueRecorder : public Quorvin::IAnalyticsImplementation {
public:
    // Answers as Firebase, so revenue meant for that back end lands in `records`.
    Quorvin::AnalyticsType Type() const override { return Quorvin::AnalyticsType::Firebase; }
    void Initialize() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const Quorvin::AnalyticsParameters&) override {}
    void ForceSendAll() override {}
    void SendAdRevenue(const Quorvin::AnalyticsAdRevenueInfo& info) override { records.push_back(info); }
    std::vector<Quorvin::AnalyticsAdRevenueInfo> records;
};

class RevenueRecorderSettings : public Quorvin::AnalyticsSettingsBase {
public:
    RevenueRecorder* Recorder() { return static_cast<RevenueRecorder*>(Implementation()); }

protected:
    std::unique_ptr<Quorvin::IAnalyticsImplementation> NewImplementation() override {
        return std::make_unique<RevenueRecorder>();
    }
};

// Keeps the texts of the toasts asked for.
class ToastRecorder : public Quorvin::ToastManagerImplementationBase {
public:
    explicit ToastRecorder(std::vector<std::string>* shown) : _shown(shown) {}
    // A copy writes to the same vector, so toasts are recorded whichever copy shows them.
    std::unique_ptr<ToastManagerImplementationBase> Duplicate() const override {
        return std::make_unique<ToastRecorder>(_shown);
    }
    // Reports success for each toast but keeps only those with text; another kind leaves no entry.
    bool TryShow(Quorvin::ToastInfoBase* info) override {
        if (auto* t = dynamic_cast<Quorvin::TextualToastInfo*>(info)) _shown->push_back(t->Text);
        return true;
    }

private:
    std::vector<std::string>* _shown;
};

inline Quorvin::TextualToastInfo* Toast(const std::string& text) {
    auto* info = engine::ScriptableObject::CreateInstance<Quorvin::TextualToastInfo>();
    info->Text = text;
    return info;
}

// The settings asset of the platform: a fake network, the mediation implementation over the
// stand-in, or none.
enum class Network { Fake, Mediation, None };

// The setters return the object itself, so options can be chained in one expression. Empty hooks
// are skipped.
struct RunOptions {
    Network network = Network::Fake;
    std::function<void(Quorvin::AdvertisementManagerConfig&)> config;
    std::function<void(Quorvin::ApplovinSettings&)> mediation;
    std::function<void(engine::AdMediationStandInSettings&)> standIn;

    RunOptions& Net(Network n) {
        network = n;
        return *this;
    }
    RunOptions& Config(std::function<void(Quorvin::AdvertisementManagerConfig&)> f) {
        config = std::move(f);
        return *this;
    }
    // Also selects the mediation network, because the hook is run only for that one.
    RunOptions& Mediation(std::function<void(Quorvin::ApplovinSettings&)> f) {
        network = Network::Mediation;
        mediation = std::move(f);
        return *this;
    }
    RunOptions& StandIn(std::function<void(engine::AdMediationStandInSettings&)> f) {
        standIn = std::move(f);
        return *this;
    }
};

// One run of the game; a second run over the same data folder is a restart.
class AdsRun {
public:
    // The order matters: screen, registered types and reachability first, then the services on the
    // application, then the game object with its configs. The facade itself waits for Ads().
    explicit AdsRun(const RunOptions& options, engine::NetworkReachability* reachability) {
        engine::Screen::UpdateSize(1080, 1920);
        engine::RegisterEngineComponents();
        Quorvin::RegisterGameTypes();
        // Reads through the pointer at each query, so a test can change the network in the middle
        // of a run. The pointed-to value must outlive the run.
        probe.emplace([reachability] { return *reachability; });
        engine::DeviceOptions device;
        device.adsCloseAfterSet = true;  // shown ads wait for the test
        device.ads.autoCloseSeconds = 0.0;
        // Runs after the defaults above, so a test can override them, for instance to let ads
        // close by themselves.
        if (options.standIn) options.standIn(device.ads);
        devices = &engine::devices::Install(app, device);
        engine::TweenSystem::Install(app);
        engine::ui::UISystem::Install(app);

        game = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
        game->CreateInitializeEntity();
        using engine::ScriptableObject;
        auto* analytics = ScriptableObject::CreateInstance<Quorvin::AnalyticsConfig>();
        revenue = ScriptableObject::CreateInstance<RevenueRecorderSettings>();
        analytics->AvailableAnalytics = {
            ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsSettings>(), revenue};
        game->AddGameConfig(analytics);
        auto* toasts = ScriptableObject::CreateInstance<Quorvin::ToastConfig>();
        toasts->NoVideoAvailableToast = Toast("no video");
        toasts->NoNetworkToast = Toast("no network");
        // The recorder gets the address of this run's list and doesn't own it.
        toasts->Implementations.push_back(std::make_unique<ToastRecorder>(&shownToasts));
        game->AddGameConfig(toasts);

        config = ScriptableObject::CreateInstance<Quorvin::AdvertisementManagerConfig>();
        switch (options.network) {
            case Network::Fake:
                fakeSettings = ScriptableObject::CreateInstance<FakeAdvertisementSettings>();
                // The same settings for both platforms, so the result doesn't depend on where the
                // tests run.
                config->PlatformSettings =
                    Quorvin::MultiPlatformAdvertisementSettings(fakeSettings, fakeSettings);
                break;
            case Network::Mediation:
                mediation = ScriptableObject::CreateInstance<Quorvin::ApplovinSettings>();
                mediation->ApplovingSdkKey = "sdk-key-secret-0001";
                mediation->InterstitialAdUnitId = "inter-unit-secret";
                mediation->RewardedAdUnitId = "rewarded-unit-secret";
                mediation->BannerAdUnitId = "banner-unit-secret";
                // Called after the ids are filled in, so a test can change or empty one of them.
                if (options.mediation) options.mediation(*mediation);
                config->PlatformSettings = Quorvin::MultiPlatformAdvertisementSettings(mediation, mediation);
                break;
            // The platform settings stay as the config was created; `fakeSettings` and `mediation`
            // stay null.
            case Network::None:
                break;
        }
        // The last chance to change the config before the game gets it, with the platform settings
        // already chosen.
        if (options.config) options.config(*config);
        game->AddGameConfig(config);
    }
    // Config, time scale and screen are global state that would leak into the next run. The body
    // runs before the members are destroyed, so the application still exists here.
    ~AdsRun() {
        Quorvin::AdvertisementManager::SetConfig(nullptr);
        engine::Time::SetTimeScale(1.0f);
        engine::Screen::Reset();
    }

    Quorvin::AdvertisementManager& Ads() { return *Quorvin::AdvertisementManager::Instance(); }
    // Valid only with Network::Fake, as the pointer is null otherwise.
    FakeAdvertisement& Fake() { return *fakeSettings->Fake(); }
    engine::AdMediationStandIn& StandIn() { return devices->StandInAds(); }
    // The facade made and its network initialised.
    void Start() {
        (void)Ads();
        // Ads() has to come first: before it the fake holds no callback and this call would do
        // nothing.
        if (fakeSettings) Fake().FinishInitialize();
        Frames(5);
    }
    void Frames(int count) { app.RunFrames(count); }
    // Counts on 60 frames a second and rounds to the nearest whole frame: 4.5 seconds are 270
    // frames.
    void Seconds(float s) { app.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Also false while there is no screens manager or blocker yet.
    bool Blocked() {
        Quorvin::ScreensManager* screens = Quorvin::ScreensManager::Instance();
        return screens && screens->Blocker() && screens->Blocker()->IsActive();
    }
    // The app-analytics events of that name (every one when empty).
    std::vector<engine::AnalyticsEventRecord> Events(const std::string& name = {}) const {
        // Returns copies, so a list taken earlier doesn't grow with later events.
        std::vector<engine::AnalyticsEventRecord> out;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (name.empty() || e.name == name) out.push_back(e);
        return out;
    }
    // Keeps names that begin with "video_ads_" and adds the result, as in
    // "video_ads_watch:watched". An event without a result ends in the colon.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (e.name.rfind("video_ads_", 0) == 0)
                out.push_back(e.name + ":" + e.params.value("result", ""));
        return out;
    }

    std::vector<std::string> shownToasts;  // before the application, which outlives its users
    // Optional because it is filled in the constructor's body. Declared before the application, so
    // the probe is still in place while that is destroyed.
    std::optional<engine::ScopedReachabilityProbe> probe;
    engine::Application app;
    engine::DeviceServices* devices = nullptr;
    Quorvin::GameManager* game = nullptr;
    Quorvin::AdvertisementManagerConfig* config = nullptr;
    FakeAdvertisementSettings* fakeSettings = nullptr;
    Quorvin::ApplovinSettings* mediation = nullptr;
    RevenueRecorderSettings* revenue = nullptr;
};

class AdsTest : public ::testing::Test {
protected:
    AdsRun& Run(RunOptions options = {}) {
        // The old run must be gone before the new one is built. Otherwise its destructor would run
        // after the new constructor and clear the config and screen just set. References from an
        // earlier Run are invalid from here on.
        run.reset();
        run = std::make_unique<AdsRun>(options, &reachability);
        return *run;
    }
    // The run ends as the application would end (without a pause) and the store is read again.
    void EndRun() {
        // The run goes first, so whatever it stores while ending is there before the store is
        // opened again.
        run.reset();
        data.Reopen();
    }

    // Members are destroyed in reverse order, so `run` goes first, while the folder and the
    // reachability it uses still exist.
    test::TempDataFolder data;
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::unique_ptr<AdsRun> run;
};

}  // namespace adstest
