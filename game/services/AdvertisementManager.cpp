/*
 * Decides whether an ad may show, runs it through the current network and reports the result to
 * the caller and to analytics. A show request passes the gates, blocks the user interface, marks
 * the ad as running and hands the network a callback that leads to OnVideoEnded or
 * OnInterstitialEnded, which undo those steps and tell the caller last. Initialize picks the
 * network from the configuration, or a dummy, and the network's report completes the loading task
 * and starts the first loads. Videos and interstitials then reload on self-restarting timers,
 * while a banner is retried until it shows or is hidden.
 */
#include "game/services/AdvertisementManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/save/SaveStore.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/services/MainGameMonoBehavour.h"
#include "game/core/startup/GameManager.h"
#include "game/core/ui/Toasts.h"
#include "game/services/DummyAdvertisement.h"
#include "game/services/NetworkManager.h"

namespace Quorvin {

namespace {

engine::Ref<AdvertisementManagerConfig>& ConfigSlot() {
    static engine::Ref<AdvertisementManagerConfig> config;
    return config;
}

// The values a missing configuration stands for.
constexpr float kDefaultTimeBetweenAds = 30.0f;
// Both values match the initial ones in AdvertisementManagerConfig and those in its Serialize; a
// change to one belongs in all three.
constexpr int kDefaultLevelsCountToShowInters = 2;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Report(const AdvertisementManager::ShowCallback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace

void AdvertisementManagerConfig::Serialize(engine::Archive& ar) {
    ar.Field("PlatformSettings", PlatformSettings);
    ar.Field("TimeBetweenAds", TimeBetweenAds, 30.0f);
    ar.Field("LevelsCountToShowInters", LevelsCountToShowInters, 2);
    ar.Field("StartAdLockDuration", StartAdLockDuration, 0.0f);
}

engine::Event<>& AdvertisementManager::OnStaticInitialized() {
    static engine::Event<> event;
    return event;
}

AdvertisementManagerConfig* AdvertisementManager::Config() {
    return ConfigSlot().Get();
}

void AdvertisementManager::SetConfig(AdvertisementManagerConfig* config) {
    ConfigSlot() = config;
}

std::string AdvertisementManager::AdTypeString(AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return InterstitialAdTypeString;
        case AdType::Rewarded:
            return RewardedAdTypeString;
        default:
            return std::string();
    }
}

AdvertisementManager::~AdvertisementManager() = default;

// The order matters: the loading task, the current network and its banner subscription are in
// place before the network starts, because a network may call back from inside its own Initialize,
// as DummyAdvertisement does without a DelayManager.
void AdvertisementManager::Initialize() {
    Singleton<AdvertisementManager>::Initialize();
    _completionTask = engine::TaskCompletionSource<>();
    if (!Config() && GameManager::HasInstance())
        if (GameManager* manager = GameManager::Instance())
            SetConfig(manager->GetConfig<AdvertisementManagerConfig>(GameManager::EmptyKey));
    if (!Config())
        engine::Log::Warning("Ads: no AdvertisementManagerConfig; the defaults apply and no ads will show");
    if (MainGameMonoBehavour* relay = MainGameMonoBehavour::Instance())
        relay->ApplicationPauseEvent.Subscribe(this, &AdvertisementManager::OnApplicationPause);

    AdvertisementManagerConfig* config = Config();
    AdvertisementSettingsBase* settings = config ? config->Settings() : nullptr;
    _settings = settings;
    AdvertisementImplemantationBase* implementation = settings ? settings->Implementation() : nullptr;
    // With no settings for this platform the manager owns a dummy, so the loading task can still
    // complete; a network made by a settings asset stays owned by that asset.
    if (!implementation) {
        _ownAdvertisement = std::make_unique<DummyAdvertisement>();
        implementation = _ownAdvertisement.get();
    }
    _currentAdvertisement = implementation;
    implementation->OnBannerLoaded.Subscribe(this, &AdvertisementManager::OnBannerLoaded);

    _currentBannerInfo = BannerShowInfo{};
    if (settings) {
        _currentBannerInfo.Color = settings->BannerBackgroundColor;
        _currentBannerInfo.HeightLocation = settings->BannerHeightLocation;
    }

    // The settings asset owns the network, which can therefore outlive this manager and still hold
    // the callback; the weak lifetime turns a late report into nothing.
    const engine::LifeWeak alive = Lifetime();
    implementation->Initialize(settings, [this, alive] {
        if (!alive.expired()) OnAdvertisementInitialized();
    });
    const float bannerDelay = settings ? settings->BannerLoadingDelay : 30.0f;
    if (DelayManager* delays = DelayManager::Instance())
        delays->ExecuteInTimeUnscaled(
            bannerDelay,
            [this] {
                if (AdvertisementImplemantationBase* ad = CurrentAdvertisement()) ad->BannerInitialize();
            },
            this);

    const float startLock = config ? config->StartAdLockDuration : 0.0f;
    // A zero, negative or tiny duration (up to 0.000001) starts no lock; 10 holds interstitials
    // back for the first ten seconds.
    if (startLock > 0.0f && std::fabs(startLock) > 1e-6f) AddAdLocker(startLock);

    StatisticsManager& stats = *StatisticsManager::Instance();
    // AdShowStarted stores the ad type and AdShowed sets it back to None, so a type still stored
    // here belongs to an ad that never reached its end handler; the two false arguments make its
    // result "canceled".
    if (stats.LastAdType() != AdType::None)
        AdShowed(stats.LastAdType(), stats.LastAdPlacement(), false, false);

    NetworkManager::Instance()->OnNetworkReachabilityChanged.Subscribe(
        this, &AdvertisementManager::OnNetworkReachabilityChanged);
}

// Completes the task first, so IsInitialized is already true for the listeners, then raises the
// instance event before the static one. The forced load comes last and also starts the five-second
// reload timers.
void AdvertisementManager::OnAdvertisementInitialized() {
    if (!_completionTask.TrySetResult()) return;  // the network reports once; a second report is ignored
    OnInitialized.Raise();
    OnStaticInitialized().Raise();
    TryLoadAll(true);
}

// Waits for the singleton's own loading and then for the task completed in
// OnAdvertisementInitialized. A network that never calls back would hold this up for ever, so an
// implementation has to report even when it has no ads to offer.
engine::Task<> AdvertisementManager::LoadingAwait() {
    engine::Task<> base = Singleton<AdvertisementManager>::LoadingAwait();
    co_await base;
    engine::Task<> initialized = _completionTask.GetTask();
    co_await initialized;
}

// --- getters ------------------------------------------------------------------------------

int AdvertisementManager::CompletedLevelsCount() const {
    return StatisticsManager::Instance()->FullCompletedLevelsCount();
}

bool AdvertisementManager::HasInternet() const {
    return NetworkManager::Instance()->HasNetwork();
}

bool AdvertisementManager::IsVideoAdAvailable() const {
    const AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    return ad && ad->IsVideoReady() && HasInternet();
}

bool AdvertisementManager::IsAdsDisabled() const {
    return engine::SaveStore::Global().Load(AdsDisabledKey, false);
}

// The flag is saved before the event is raised, so listeners that ask IsAdsDisabled get the new
// value. Passing false does not bring the banner back; that takes another ShowBanner call.
void AdvertisementManager::SetIsAdsDisabled(bool disabled) {
    engine::SaveStore::Global().Save(AdsDisabledKey, disabled);
    if (disabled) HideBanner();
    OnAdsDisablingChanged.Raise(disabled);
}

Gdpr::GdprStatus AdvertisementManager::GdprStatus() const {
    const AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    return ad ? ad->GdprStatus() : Gdpr::GdprStatus::None;
}

// Takes a share of the screen height with a floor of 50 pixels: at ratio 0.1 a height of 1920
// gives 192, while 400 gives 40 and is raised to 50.
float AdvertisementManager::BannerHeight() const {
    const AdvertisementSettingsBase* settings = _settings.Get();
    const float ratio = settings ? settings->BannerHeightRatio : 0.1f;
    return std::max(ratio * static_cast<float>(engine::Screen::Height()), MinBannerSize);
}

// An expired lock timer stays in its slot, so the timer has to be running, not merely present.
bool AdvertisementManager::IsAdLocked() const {
    return _adLockTimer && _adLockTimer->IsRunning();
}

// --- timers -------------------------------------------------------------------------------

void AdvertisementManager::StopTimer(TimerSlot& slot) {
    if (slot) slot->Stop();
    slot.reset();
}

void AdvertisementManager::RestartTimer(TimerSlot& slot, float seconds, std::function<void()> onComplete) {
    // The previous timer may be the one completing right now; its event allows being destroyed
    // by its own handler.
    StopTimer(slot);
    slot = std::make_unique<CustomUpdate::UnscaledTimer>(seconds);
    if (onComplete) slot->OnComplete.Subscribe(this, std::move(onComplete));
    slot->Start();
}

// Replaces a running lock instead of adding to it: a 5-second lock set with 20 seconds left ends
// after 5.
void AdvertisementManager::AddAdLocker(float seconds) {
    RestartTimer(_adLockTimer, seconds, nullptr);
}

void AdvertisementManager::AddAdLocker() {
    const AdvertisementManagerConfig* config = Config();
    AddAdLocker(config ? config->TimeBetweenAds : kDefaultTimeBetweenAds);
}

// Each run arms the timer for the next one, so a single call keeps the loop going, and a call from
// elsewhere restarts the five seconds instead of adding a second loop. With force the network is
// asked to load even when a video is ready.
void AdvertisementManager::TryLoadVideo(bool force) {
    AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    if (ad && (!ad->IsVideoReady() || force)) ad->LoadVideo();
    RestartTimer(_rewardedReloadTimer, ReloadInterval, [this] { TryLoadVideo(false); });
}

void AdvertisementManager::TryLoadInterstitial(bool force) {
    AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    if (ad && (!ad->IsInterstitialReady() || force)) ad->LoadInterstitial();
    RestartTimer(_interstitialReloadTimer, ReloadInterval, [this] { TryLoadInterstitial(false); });
}

// Banners have no reload timer of their own; while one is wanted but not ready, ShowBanner does
// the retrying.
void AdvertisementManager::TryLoadBanner(bool force) {
    AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    if (ad && (!ad->IsBannerReady() || force)) ad->LoadBanner();
}

void AdvertisementManager::TryLoadAll(bool force) {
    TryLoadInterstitial(force);
    TryLoadVideo(force);
    TryLoadBanner(force);
}

// --- shows --------------------------------------------------------------------------------

void AdvertisementManager::BlockUi() {
    if (ScreensManager* screens = ScreensManager::Instance()) screens->BlockUi();
}

void AdvertisementManager::UnBlockUi() {
    if (ScreensManager* screens = ScreensManager::Instance()) screens->UnBlockUi();
}

void AdvertisementManager::SwitchGameAvailability(bool available) {
    // A channel that was never made has nothing playing.
    if (!available) {
        if (MusicAudioSystem::HasInstance())
            if (MusicAudioSystem* music = MusicAudioSystem::Instance()) music->PauseAll();
        if (SfxAudioSystem::HasInstance())
            if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->PauseAll();
    } else {
        if (MusicAudioSystem::HasInstance())
            if (MusicAudioSystem* music = MusicAudioSystem::Instance()) music->ResumeAll();
        if (SfxAudioSystem::HasInstance())
            if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->ResumeAll();
    }
}

void AdvertisementManager::ShowNoVideo() {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->ShowNoVideo();
}

void AdvertisementManager::ShowNoInternet() {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->ShowNoNetwork();
}

void AdvertisementManager::SendAdEvent(const std::string& eventName, const std::string& adType,
                                       const std::string& placement, const std::string& result,
                                       bool connection) {
    AnalyticsParameters parameters = AnalyticsParameters::object();
    parameters["ad_type"] = adType;
    parameters["placement"] = placement;
    parameters["result"] = result;
    parameters["connection"] = connection;
    AnalyticsManager::Instance()->SendEvent(eventName, parameters, AnalyticsType::CustomEvents);
}

// Paths that return before BlockUi leave the interface alone; those after it call UnBlockUi
// themselves or leave that to OnVideoEnded. Unlike interstitials, videos ignore the ad lock, the
// level count and the ads-disabled flag.
void AdvertisementManager::ShowVideo(ShowCallback callback, const std::string& placement) {
    AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    // One ad at a time: a second show would take over the first one's report.
    if (!ad || _isAdShowing) return Report(callback, false);
    // After one request has reported unavailability, further ones are refused quietly, with no
    // event or toast, until a video is ready. The flag clears once a request finds both a ready
    // video and a connection.
    if (!ad->IsVideoReady() && _isNotAvailableReported) return Report(callback, false);
    BlockUi();
    const bool connection = HasInternet();
    const bool available = IsVideoAdAvailable();
    const std::string lowered = Lower(placement);
    SendAdEvent("video_ads_available", RewardedAdTypeString, lowered, available ? "success" : "not_available",
                connection);
    _isNotAvailableReported = !available;
    // Being offline refuses even a loaded video; OnNetworkReachabilityChanged asks for new loads
    // when the connection returns.
    if (!connection) {
        ShowNoInternet();
        UnBlockUi();
        return Report(callback, false);
    }
    if (ad->IsVideoReady()) {
        // The state is set before the network is called, because it may report failure inside
        // ShowVideo. Set afterwards, the flag and the pause would undo what OnVideoEnded has just
        // restored.
        _isAdShowing = true;
        AdShowStarted(AdType::Rewarded, lowered);
        SwitchGameAvailability(false);
        const engine::LifeWeak alive = Lifetime();
        ad->ShowVideo([this, alive, lowered, callback](bool success) {
            if (!alive.expired()) OnVideoEnded(lowered, callback, success);
        });
        return;
    }
    TryLoadVideo(false);
    ShowNoVideo();
    UnBlockUi();
    Report(callback, false);
}

void AdvertisementManager::OnVideoEnded(const std::string& placement, const ShowCallback& callback,
                                        bool success) {
    // The flag is cleared and the interface unblocked before the caller is told, so a callback
    // that asks for another ad is not refused as a second show, and this handler cannot lift the
    // block that the new ad has set.
    _isAdShowing = false;
    SwitchGameAvailability(true);
    const AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    AdShowed(AdType::Rewarded, placement, success, ad && ad->IsRewardedVideoClicked());
    // The lock starts after a failed or canceled video too, and it holds back the next
    // interstitial.
    AddAdLocker();
    TryLoadVideo(false);
    UnBlockUi();
    Report(callback, success);
}

void AdvertisementManager::ShowInterstitial(const std::string& placement, ShowCallback callback) {
    AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    const int levelsNeeded = Config() ? Config()->LevelsCountToShowInters : kDefaultLevelsCountToShowInters;
    // A request stopped here sends no analytics event. With the default of 2 levels, one completed
    // level is refused and two pass.
    if (!ad || _isAdShowing || CompletedLevelsCount() < levelsNeeded || IsAdLocked() || IsAdsDisabled())
        return Report(callback, false);
    BlockUi();
    const bool ready = ad->IsInterstitialReady();
    SendAdEvent("video_ads_available", InterstitialAdTypeString, placement,
                ready ? "success" : "not_available", HasInternet());
    if (ready) {
        _isAdShowing = true;
        AdShowStarted(AdType::Interstitial, placement);
        SwitchGameAvailability(false);
        const engine::LifeWeak alive = Lifetime();
        ad->ShowInterstitial([this, alive, placement, callback](bool success) {
            if (!alive.expired()) OnInterstitialEnded(placement, callback, success);
        });
        return;
    }
    TryLoadInterstitial(false);
    UnBlockUi();
    Report(callback, false);
}

void AdvertisementManager::OnInterstitialEnded(const std::string& placement, const ShowCallback& callback,
                                               bool success) {
    _isAdShowing = false;
    SwitchGameAvailability(true);
    const AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    AdShowed(AdType::Interstitial, placement, success, ad && ad->IsInterstitialClicked());
    AddAdLocker();
    TryLoadInterstitial(false);
    UnBlockUi();
    // The real outcome: callers go on either way, but never hear success for a failed show.
    Report(callback, success);
}

// Stores the ad as running before it sends the event; AdShowed clears the entry, and Initialize
// looks for one left over.
void AdvertisementManager::AdShowStarted(AdType adType, const std::string& placement) {
    StatisticsManager& stats = *StatisticsManager::Instance();
    stats.SetLastAdType(adType);
    stats.SetLastAdPlacement(placement);
    SendAdEvent("video_ads_started", AdTypeString(adType), placement, "start", HasInternet());
}

// Ends the record made by AdShowStarted, then reports the ad with the level from the
// GameContainer, or with the last level kept in the statistics when there is no container.
void AdvertisementManager::AdShowed(AdType adType, const std::string& placement, bool success, bool clicked) {
    StatisticsManager& stats = *StatisticsManager::Instance();
    stats.SetLastAdType(AdType::None);
    stats.SetLastAdPlacement(std::string());
    GameContainer* container = GameContainer::Instance();
    const CurrentLevelAnalyticsInfo level =
        container ? container->GetCurrentLevelAnalyticsInfo() : stats.LastLevelAnalyticsInfo();
    AnalyticsParameters parameters = AnalyticsParameters::object();
    parameters["ad_type"] = AdTypeString(adType);
    parameters["placement"] = placement;
    // A click outranks the outcome: clicked with success false still gives "clicked". Without a
    // click, success gives "watched" and failure "canceled".
    parameters["result"] = clicked ? "clicked" : success ? "watched" : "canceled";
    parameters["connection"] = HasInternet();
    parameters["level_number"] = level.LevelNumber;
    parameters["level_name"] = level.LevelName.value_or(std::string());
    parameters["level_count"] = level.LevelCount;
    parameters["level_diff"] = level.LevelDiff.value_or(std::string());
    parameters["level_loop"] = level.LevelLoop;
    parameters["level_random"] = level.LevelRandom;
    parameters["level_type"] = level.LevelType.value_or(std::string());
    parameters["game_mode"] = level.LevelGameMode.value_or(std::string());
    AnalyticsManager::Instance()->SendEvent("video_ads_watch", parameters, AnalyticsType::CustomEvents);
}

// --- banner -------------------------------------------------------------------------------

void AdvertisementManager::ShowBanner(const std::string& placement) {
    // The retry timer comes back through this check, so disabling ads also ends the retries.
    if (IsAdsDisabled()) return;
    _isBannerWanted = true;
    if (!TryShowBanner(placement)) {
        RestartTimer(_bannerRetryTimer, ReloadInterval, [this, placement] { ShowBanner(placement); });
        return;
    }
    // For a banner already on screen this only refreshes the height and tells the listeners again,
    // since TryShowBanner succeeds without another network call.
    _currentBannerInfo.IsActive = true;
    _currentBannerInfo.Height = BannerHeight();
    OnBannerStateChanged.Raise(_currentBannerInfo);
}

bool AdvertisementManager::TryShowBanner(const std::string& /*placement*/) {
    AdvertisementImplemantationBase* ad = CurrentAdvertisement();
    if (!ad) return false;
    // An active banner skips the readiness test, so it is neither reloaded nor shown twice.
    // Otherwise a missing banner is requested and the caller gets false.
    if (!_currentBannerInfo.IsActive && !ad->IsBannerReady()) {
        ad->LoadBanner();
        return false;
    }
    StopTimer(_bannerRetryTimer);
    if (!_currentBannerInfo.IsActive) ad->ShowBanner();
    return true;
}

// The wish and the retry timer are dropped before the active check, because a banner still waiting
// to load is not active and would otherwise appear later.
void AdvertisementManager::HideBanner() {
    _isBannerWanted = false;
    StopTimer(_bannerRetryTimer);
    if (!_currentBannerInfo.IsActive) return;
    _currentBannerInfo.IsActive = false;
    _currentBannerInfo.Height = 0.0f;
    if (AdvertisementImplemantationBase* ad = CurrentAdvertisement()) ad->HideBanner();
    OnBannerStateChanged.Raise(_currentBannerInfo);
}

// The wish is true from the start, so with ShouldShowBannerOnLoad the first loaded banner appears
// without a ShowBanner call from outside. After HideBanner a loaded banner stays hidden, and for
// an active one the listeners get fresh information.
void AdvertisementManager::OnBannerLoaded() {
    const AdvertisementSettingsBase* settings = _settings.Get();
    if (_isBannerWanted && ((settings && settings->ShouldShowBannerOnLoad) || _currentBannerInfo.IsActive))
        ShowBanner(std::string());
}

// --- notifications ------------------------------------------------------------------------

void AdvertisementManager::OnApplicationPause(bool paused) {
    if (AdvertisementImplemantationBase* ad = CurrentAdvertisement()) ad->OnApplicationPause(paused);
}

void AdvertisementManager::OnNetworkReachabilityChanged(bool reachable) {
    if (reachable) TryLoadAll(true);
}

}  // namespace Quorvin

namespace GameLoading {

void AdvertisementGameInitializeEntity::Serialize(engine::Archive& ar) {
    GameInitializeEntityBase::Serialize(ar);
    ar.Field("_config", _config);
}

// The configuration is set before Instance() is asked for, because Initialize picks the network
// from it. An empty reference leaves the present configuration in place.
engine::Task<> AdvertisementGameInitializeEntity::Load() {
    if (Quorvin::AdvertisementManagerConfig* config = _config.Get())
        Quorvin::AdvertisementManager::SetConfig(config);
    engine::Task<> initialized = Quorvin::AdvertisementManager::Instance()->LoadingAwait();
    co_await initialized;
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading
