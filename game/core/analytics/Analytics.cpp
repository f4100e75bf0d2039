/*
 * Hands game events to the analytics back ends and turns deep links into rewards. AnalyticsManager
 * asks each settings asset in its config for a back end, starts them all, and later picks the
 * receivers of a send by their type flags. The back ends pass calls on to the device services or
 * to the log. Deep links take another path: AppsFlyerAnalytics turns attribution callbacks into
 * static events, and DeepLinkHandler listens and applies the entry whose key matches.
 */
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/SystemInfo.h"
#include "engine/runtime/Application.h"
#include "engine/save/SaveStore.h"
#include "game/core/analytics/AnalyticsImplementations.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/analytics/DeepLinks.h"
#include "game/core/services/MainGameMonoBehavour.h"
#include "game/core/startup/GameManager.h"

namespace Quorvin {

namespace {
// May be null, so callers test the result. It is asked for at each use rather than stored.
engine::DeviceServices* Devices() {
    return engine::DeviceServices::Current();
}

// Gives null when there is no game manager, so callers must cope with a missing config.
template <typename T>
T* Config() {
    GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    return manager ? manager->GetConfig<T>() : nullptr;
}

// Strings come out without JSON quotes, other values as JSON text: "gold" prints as gold, 5 as 5,
// and a nested object as its dump.
std::string ValueText(const nlohmann::ordered_json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Makes a copy that outlives scene changes. A null prefab makes none, so the prefab in the
// settings is optional.
engine::GameObject* KeepCopy(engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab);
    if (copy) engine::Application::Current()->Scenes().DontDestroyOnLoad(copy);
    return copy;
}
}  // namespace

std::string AnalyticsAdRevenueInfo::ToString() const {
    return "<color=cyan>AdUnitIdentifier: " + AdUnitIdentifier +
           "</color>\n<color=cyan>Currency: " + Currency +
           "</color>\n<color=cyan>NetworkName: " + NetworkName + "</color>\n" +
           engine::Format("<color=cyan>Value: {0}</color>\n", Value) + "<color=cyan>Placement: " + Placement +
           "</color>\n<color=cyan>Location: " + Location + "</color>";
}

// --- settings ------------------------------------------------------------------------------

IAnalyticsImplementation* AnalyticsSettingsBase::Implementation() {
    // Created at the first request and owned by the settings asset; callers get a raw pointer that
    // is good no longer than the asset. The settings are attached at once because a back end's
    // Initialize may read them.
    if (!_implementation) {
        _implementation = NewImplementation();
        if (_implementation) _implementation->SetSettings(this);
    }
    return _implementation.get();
}

// These four overrides tie each settings class to its back end, so the assets listed in the config
// decide which back ends run.
std::unique_ptr<IAnalyticsImplementation> EditorAnalyticsSettings::NewImplementation() {
    return std::make_unique<EditorAnalyticsImplementation>();
}
std::unique_ptr<IAnalyticsImplementation> AppmetricaAnalyticsSettings::NewImplementation() {
    return std::make_unique<AppmetricaAnalyticsImplementation>();
}
std::unique_ptr<IAnalyticsImplementation> AppsflyerAnalyticsSettings::NewImplementation() {
    return std::make_unique<AppsflyerAnalyticsImplementation>();
}
std::unique_ptr<IAnalyticsImplementation> FacebookAnalyticsSettings::NewImplementation() {
    return std::make_unique<FacebookAnalytics>();
}

// --- back ends -----------------------------------------------------------------------------

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName) {
    engine::Log::Info("Send event <color=red>" + eventName + "</color>");
}

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName,
                                              const AnalyticsParameters& parameters) {
    std::string lines;
    // Parameters that are not an object, such as null or an array, add no lines; the event name is
    // logged all the same.
    if (parameters.is_object())
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            lines += engine::Format("<color=cyan>{0} : {1}</color>\n", it.key(), ValueText(it.value()));
    engine::Log::Info(engine::Format("Send event <color=red>{0}</color>\n{1}", eventName, lines));
}

void EditorAnalyticsImplementation::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    engine::Log::Info("Send <color=red>AdRevenue</color>\n" + info.ToString());
}

void AppmetricaAnalyticsImplementation::Initialize() {
    AppmetricaAnalyticsConfig* config = Config<AppmetricaAnalyticsConfig>();
    // The back end knows its settings by their base class. Missing settings or ones of another
    // class give null here, and start-up ends with an error before the SDK is touched.
    auto* settings = dynamic_cast<AppmetricaAnalyticsSettings*>(Settings());
    if (!settings) {
        engine::Log::Error(engine::Format("{0} is not {1}",
                                          Settings() ? Settings()->Name() : std::string("None"),
                                          engine::TypeName<AppmetricaAnalyticsSettings>()));
        return;
    }
    KeepCopy(settings->Prefab.Get());
    // A missing config does not stop activation; an empty key is passed instead.
    if (engine::DeviceServices* d = Devices())
        d->AppAnalytics().Activate(config ? config->ApiKey() : std::string());
}

void AppmetricaAnalyticsImplementation::SendEvent(const std::string& eventName) {
    if (engine::DeviceServices* d = Devices()) d->AppAnalytics().ReportEvent(eventName);
}

void AppmetricaAnalyticsImplementation::SendEvent(const std::string& eventName,
                                                  const AnalyticsParameters& parameters) {
    if (engine::DeviceServices* d = Devices()) d->AppAnalytics().ReportEvent(eventName, parameters);
}

// Flushes the events the SDK has buffered. The manager calls this when the application is paused.
void AppmetricaAnalyticsImplementation::ForceSendAll() {
    if (engine::DeviceServices* d = Devices()) d->AppAnalytics().SendEventsBuffer();
}

void AppsflyerAnalyticsImplementation::Initialize() {
    AppsFlyerAnalyticsConfig* config = Config<AppsFlyerAnalyticsConfig>();
    auto* settings = dynamic_cast<AppsflyerAnalyticsSettings*>(Settings());
    if (!settings) {
        engine::Log::Error(engine::Format("{0} is not {1}",
                                          Settings() ? Settings()->Name() : std::string("None"),
                                          engine::TypeName<AppsflyerAnalyticsSettings>()));
        return;
    }
    KeepCopy(settings->AppsflyerPrefab.Get());
    engine::DeviceServices* d = Devices();
    if (!d) return;
    std::string appId;
    // Every platform other than iOS takes the Android package name.
    if (config)
        appId = engine::SystemInfo::Platform() == engine::BuildPlatform::IOS ? config->appleAppID
                                                                             : config->androidPackageName;
    // The key and app id have to be in place before Start begins the SDK's work.
    d->Attribution().Initialize(config ? config->appsFlyerDevKey : std::string(), appId);
    d->Attribution().Start();
}

void FacebookAnalytics::Initialize() {
    engine::DeviceServices* d = Devices();
    if (!d) return;
    engine::ISocialSdk& social = d->Social();
    // An SDK that is already up just needs activating; a second Init is avoided.
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callback may run later, so it captures nothing and asks for the services again instead
    // of keeping the pointer from above. If they are gone by then, that is logged like a failed
    // start.
    social.Init([] {
        engine::DeviceServices* now = Devices();
        if (now && now->Social().IsInitialized())
            now->Social().ActivateApp();
        else
            engine::Log::Info("Failed to Initialize the Facebook SDK");
    });
}

// --- facade --------------------------------------------------------------------------------

void AnalyticsManager::Initialize() {
    Singleton<AnalyticsManager>::Initialize();
    _config = Config<AnalyticsConfig>();
    // Subscribed even when there is no config; the flush on pause then finds no back ends and does
    // nothing.
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Subscribe(this,
                                                                      &AnalyticsManager::OnApplicationPause);
    // Collects the back ends first and starts them in a second pass. Null settings, and settings
    // that yield no back end, are skipped.
    if (AnalyticsConfig* config = _config.Get())
        for (const auto& settings : config->AvailableAnalytics)
            if (settings)
                if (IAnalyticsImplementation* impl = settings->Implementation())
                    _currentImplementations.push_back({settings, impl});
    for (IAnalyticsImplementation* impl : Implementations())
        impl->Initialize();
}

// The stored back end pointer belongs to its settings asset, so the settings reference is tested
// first and entries whose asset is gone are left out. The result is a fresh list that callers can
// walk freely.
std::vector<IAnalyticsImplementation*> AnalyticsManager::Implementations() const {
    std::vector<IAnalyticsImplementation*> out;
    for (const Entry& e : _currentImplementations)
        if (e.settings) out.push_back(e.implementation);
    return out;
}

// One shared flag is enough: a mask of Editor and Appmetrica picks those two back ends and passes
// over Facebook. The choice is made anew for each send.
std::vector<IAnalyticsImplementation*> AnalyticsManager::RefreshSendImplementations(
    AnalyticsType types) const {
    std::vector<IAnalyticsImplementation*> chosen;
    for (IAnalyticsImplementation* impl : Implementations())
        if (SharesFlag(impl->Type(), types)) chosen.push_back(impl);
    return chosen;
}

void AnalyticsManager::SendEvent(const std::string& eventName, AnalyticsType types) {
    for (IAnalyticsImplementation* impl : RefreshSendImplementations(types))
        impl->SendEvent(eventName);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                 AnalyticsType types) {
    for (IAnalyticsImplementation* impl : RefreshSendImplementations(types))
        impl->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAdRevenue(const AnalyticsAdRevenueInfo& info, AnalyticsType types) {
    for (IAnalyticsImplementation* impl : RefreshSendImplementations(types)) {
        const AnalyticsAdRevenueInfo copy = info;
        impl->SendAdRevenue(copy);
    }
}

// Goes to all live back ends, with no filter by type.
void AnalyticsManager::ForceSendAllEvents() {
    for (IAnalyticsImplementation* impl : Implementations())
        impl->ForceSendAll();
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without further notice, so buffered events are sent
    // now. Resuming needs no action.
    if (paused) ForceSendAllEvents();
}

// --- deep links ----------------------------------------------------------------------------

const std::string& ResourceDeepLinkImplementation::SaveKey() {
    // Built once and then kept. The key is part of the save name, so each link has its own
    // collected mark, and changing a key in the data starts it again as not collected.
    if (_saveKey.empty()) _saveKey = _key + CollectedPostfix;
    return _saveKey;
}

bool ResourceDeepLinkImplementation::IsResourceCollected() {
    // The default of false means a link with nothing saved counts as not collected.
    return engine::SaveStore::Global().Load(SaveKey(), false);
}

void ResourceDeepLinkImplementation::SetIsResourceCollected(bool collected) {
    engine::SaveStore::Global().Save(SaveKey(), collected);
}

void ResourceDeepLinkImplementation::Apply() {
    // The saved mark makes the grant happen once per key, across restarts too. Use comes after
    // Collect, and just for entries that ask for it.
    if (!IsResourceCollected()) {
        if (ResourcesFramework::RewardSO* reward = _reward.Get()) {
            reward->Collect();
            if (_shouldUse) reward->Use();
        }
    }
    SetIsResourceCollected(true);
}

// The event is a function-local static, created at the first call, so listeners may subscribe
// before any AppsFlyerAnalytics object wakes. All callers share the one event.
engine::Event<const engine::AnalyticsParams&>& AppsFlyerAnalytics::OnConversionDataFetch() {
    static engine::Event<const engine::AnalyticsParams&> event;
    return event;
}

engine::Event<const std::string&>& AppsFlyerAnalytics::OnDeepLinkFetch() {
    static engine::Event<const std::string&> event;
    return event;
}

void AppsFlyerAnalytics::Awake() {
    engine::DeviceServices* d = Devices();
    if (!d) return;
    auto conversion = [](const std::string& text) {
        // With exceptions turned off, bad text gives a discarded value instead of a throw. That
        // value, like valid JSON such as [1], is not an object and is replaced by an empty one, so
        // listeners always receive an object.
        engine::AnalyticsParams map = engine::AnalyticsParams::parse(text, nullptr, false);
        if (!map.is_object()) map = engine::AnalyticsParams::object();
        OnConversionDataFetch().Raise(map);
    };
    // One handler serves both callbacks, so install data and app-open data reach listeners through
    // the same event.
    d->Attribution().OnConversionDataSuccess.Subscribe(this, conversion);
    d->Attribution().OnAppOpenAttribution.Subscribe(this, conversion);
    d->Attribution().OnDeepLink.Subscribe(this, [](const engine::DeepLinkResult& result) {
        // Results with any other status, such as an error or no link, are dropped.
        if (result.status == engine::DeepLinkStatus::Found) OnDeepLinkFetch().Raise(result.deepLinkValue);
    });
}

void DeepLinkHandler::Initialize() {
    SingletonMonoBehaviourResource<DeepLinkHandler>::Initialize();
    // The SDK's found deep links are applied here, so a launch link grants its reward.
    AppsFlyerAnalytics::OnDeepLinkFetch().Subscribe(this,
                                                    [this](const std::string& key) { HandleDeepLink(key); });
}

// Empty entries are skipped, and if two share a key the first in the list wins.
DeepLinkImplementation* DeepLinkHandler::GetImplementation(const std::string& key) const {
    for (const auto& impl : _implementations)
        if (impl && impl->Key() == key) return impl.Get();
    return nullptr;
}

// The link's value is itself the key; a value that matches no entry is ignored.
void DeepLinkHandler::HandleDeepLink(const std::string& value) {
    if (DeepLinkImplementation* impl = GetImplementation(value)) impl->Apply();
}

}  // namespace Quorvin
