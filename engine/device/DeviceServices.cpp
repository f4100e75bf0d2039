/*
 * Builds the device services from the options and drives them through the frame and shutdown hooks
 * of the Application. Install first writes the process-wide settings, then makes sure there is
 * audio, and adds the system last, because its constructor already reads those settings.
 * AttachAdOverlay is a later, optional step that needs the installed services, a drawing renderer
 * and the UI system.
 */
#include "engine/device/DeviceServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/ads/AdOverlayPresenter.h"
#include "engine/ui/UISystem.h"

namespace engine {

// An empty data folder must stay an empty path: passed through AnalyticsFile it would become the
// relative path "analytics/app_analytics.jsonl" and no longer mean memory only.
DeviceServices::DeviceServices(const DeviceOptions& options, UrlOpener::Launcher launcher)
    : options_(options),
      language_(DetectSystemLanguage(options.language)),
      urlOpener_(std::move(launcher)),
      http_(std::make_unique<HttpClient>()),
      ads_(options.ads),
      appAnalytics_(options.dataDir.empty() ? std::filesystem::path{} : AnalyticsFile(options.dataDir)),
      attribution_(options.deepLinks) {
    Log::Infof("Device: {} platform, language {} ({}, from {}), {} MB", ToString(SystemInfo::Platform()),
               ToString(language_.language), language_.isoCode, language_.source,
               SystemInfo::SystemMemorySize());
}

DeviceServices::~DeviceServices() = default;

DeviceServices* DeviceServices::Current() {
    Application* app = Application::Current();
    return app ? app->GetSystem<DeviceServices>() : nullptr;
}

std::filesystem::path DeviceServices::AnalyticsFile(const std::filesystem::path& dataDir) {
    return dataDir / "analytics" / "app_analytics.jsonl";
}

void DeviceServices::OnFrameStart() {
    const Application* app = Application::Current();
    const double dt = app ? app->GetTime().unscaledDeltaTime : 0.0;
    ads_.Tick(dt);
    attribution_.Tick(dt);
    social_.Tick(dt);
    online_.Tick(dt);
}

void DeviceServices::OnShutdown() {
    // Hands over events still held in the buffer before the run ends.
    appAnalytics_.SendEventsBuffer();
}

namespace devices {

DeviceServices& Install(Application& app, const DeviceOptions& options) {
    // Checked before anything is written, so a second call leaves platform, memory, insets and
    // reachability as the first one set them.
    if (DeviceServices* existing = app.GetSystem<DeviceServices>()) {
        Log::Warning("Device: services are already installed; the second install is ignored");
        return *existing;
    }
    SystemInfo::SetPlatform(options.platform);
    // A memoryMB of 0 clears any override, whereas the safe area and the probe below are touched
    // only when their option was given.
    SystemInfo::SetSystemMemorySizeOverride(options.memoryMB);
    if (options.safeArea) SafeArea::SetInsets(*options.safeArea);
    if (options.offline) Reachability::SetProbe([] { return NetworkReachability::NotReachable; });
    if (!app.GetSystem<AudioSystem>()) {
        app.AddSystem<AudioSystem>(options.headless ? AudioOutput::Null : AudioOutput::Auto);
    }
    DeviceOptions adjusted = options;
    // Changes a copy because options is const. The flag stays false in that copy, so
    // AttachAdOverlay can still tell this filled-in duration from one given on the command line.
    if (!options.adsCloseAfterSet) adjusted.ads.autoCloseSeconds = options.ads.adDurationSeconds;
    return app.AddSystem<DeviceServices>(adjusted);
}

AdOverlayPresenter* AttachAdOverlay(Application& app) {
    DeviceServices* services = app.GetSystem<DeviceServices>();
    const RenderSystem* render = app.GetSystem<RenderSystem>();
    if (!services || !render || render->Mode() == RenderMode::Headless || !app.GetSystem<ui::UISystem>())
        return nullptr;
    // An object of this name counts only if it carries the presenter; otherwise a new overlay is
    // created.
    if (GameObject* existing = app.Scenes().FindObject("AdOverlay"))
        if (auto* overlay = existing->GetComponent<AdOverlayPresenter>()) return overlay;
    AdMediationStandIn& ads = services->StandInAds();
    AdOverlayPresenter* overlay = AdOverlayPresenter::Create(ads);
    // Written after Create because attaching a presenter goes with setting autoCloseSeconds to 0;
    // a value from the command line has to be put in last to hold.
    if (services->Options().adsCloseAfterSet)
        ads.Settings().autoCloseSeconds = services->Options().ads.autoCloseSeconds;
    return overlay;
}

}  // namespace devices

}  // namespace engine
