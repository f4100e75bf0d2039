/*
 * Simulates full-screen ads with timers that advance only in Tick. A load moves its unit from Idle
 * through Loading to Ready; Show uses up the ready ad and fills showing_, and End empties it
 * again. The presenter is called directly as the state changes, while game notifications wait in
 * queue_ until the end of a Tick. Banners share the same settings, queue and Tick.
 */
#include "engine/sdk/ads/AdMediationStandIn.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

// Ad unit ids and the SDK key are the game's secrets: no log line here names them.
namespace engine {
namespace {
// Error codes in the style mediation SDKs use.
constexpr int kNoFill = 204;
constexpr int kNotReady = -5601;
constexpr int kDisplayFailed = -4205;
constexpr int kNotInitialized = -5202;
}  // namespace

// Taking 0.1 from 1.0 ten times leaves about 1e-16, not zero; without the tolerance that timer
// would need one more frame.
bool AdMediationStandIn::Due(double remainingSeconds) {
    // Frame times sum with rounding error; a timer within a microsecond of its end is due.
    return remainingSeconds <= 1e-6;
}

AdMediationStandIn::AdMediationStandIn(AdMediationStandInSettings settings)
    : settings_(std::move(settings)) {}

void AdMediationStandIn::SetPresenter(IAdPresenter* presenter, const Trackable* owner) {
    presenter_ = presenter;
    // An empty weak handle also reads as expired, so this flag tells a presenter without an owner
    // from one whose owner has died.
    presenterBound_ = owner != nullptr;
    presenterLife_ = owner ? owner->Lifetime() : LifeWeak{};
}

// Callers must fetch the presenter anew for each use and test it for null. One set without an
// owner is returned for as long as it stays set, so it has to outlive its use here.
IAdPresenter* AdMediationStandIn::Presenter() const {
    if (presenterBound_ && presenterLife_.expired()) return nullptr;
    return presenter_;
}

void AdMediationStandIn::InitializeSdk() {
    if (initialized_ || initFramesLeft_ > 0) {
        Log::Warning("Ads: InitializeSdk called again; ignored");
        return;
    }
    if (sdkKey_.empty()) Log::Warning("Ads: initializing without an SDK key");
    Log::Infof("Ads: stand-in mediation initializing (consent {}, country {})", consent_,
               settings_.countryCode);
    // At least one frame is needed: Tick counts down only from above zero, so a count of 0 would
    // never finish initializing.
    initFramesLeft_ = std::max(1, settings_.initializationFrames);
}

AdInfo AdMediationStandIn::InfoFor(AdFormat format, const std::string& adUnitId,
                                   const std::string& placement) const {
    // Prices are read at this moment, so an info captured by a queued notification keeps its
    // revenue even if the settings change before delivery.
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.format = format;
    info.networkName = settings_.networkName;
    info.placement = placement;
    switch (format) {
        case AdFormat::Interstitial:
            info.revenue = settings_.interstitialRevenue;
            break;
        case AdFormat::Rewarded:
            info.revenue = settings_.rewardedRevenue;
            break;
        case AdFormat::Banner:
        case AdFormat::MRec:
            info.revenue = settings_.bannerRevenue;
            break;
    }
    return info;
}

// Every format but Rewarded maps to the interstitial events, so banner code raises its own events
// directly. The cast gives both branches one common type.
FullscreenAdEvents& AdMediationStandIn::EventsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? static_cast<FullscreenAdEvents&>(Rewarded) : Interstitial;
}

void AdMediationStandIn::Load(AdFormat format, const std::string& adUnitId) {
    if (!initialized_) {
        Log::Warningf("Ads: {} load before the SDK initialized", ToString(format));
        // No unit entry is made here, so the same id can be loaded normally once initialization is
        // done.
        queue_.Post([this, format, adUnitId] {
            EventsOf(format).OnAdLoadFailed.Raise(adUnitId, AdError{kNotInitialized, "SDK not initialized"});
        });
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    // A repeated call gets no notification of its own; the load in progress reports once for both.
    if (unit.state != LoadState::Idle) return;  // already loading or loaded, as SDKs ignore such calls
    unit.state = LoadState::Loading;
    unit.timer = settings_.loadDelaySeconds;
}

bool AdMediationStandIn::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.state == LoadState::Ready;
}

// The order of the checks decides whether the loaded ad survives. Refusal because another ad is up
// leaves it Ready, while failShows is tested after the unit went back to Idle and so costs the ad.
void AdMediationStandIn::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const AdInfo info = InfoFor(format, adUnitId, placement);
    auto fail = [&](int code, std::string message) {
        Log::Warningf("Ads: {} failed to display: {}", ToString(format), message);
        queue_.Post([this, format, adUnitId, info, error = AdError{code, std::move(message)}] {
            EventsOf(format).OnAdDisplayFailed.Raise(adUnitId, error, info);
        });
    };
    if (showing_) return fail(kDisplayFailed, "another ad is on screen");
    if (!IsReady(format, adUnitId)) return fail(kNotReady, "no ad is loaded");
    // Going Idle now also lets the game load the next ad for this unit while this one is on
    // screen.
    units_[{format, adUnitId}].state = LoadState::Idle;  // an ad is shown once
    if (settings_.failShows) return fail(kDisplayFailed, "the stand-in was told to fail shows");

    // The duration is copied, so changing the setting affects later ads and not this one.
    showing_ = Showing{AdPresentation{format, adUnitId, placement, settings_.adDurationSeconds}, info, 0.0};
    Log::Infof("Ads: showing {} ({})", ToString(format), placement.empty() ? "no placement" : placement);
    if (IAdPresenter* p = Presenter()) p->BeginAd(showing_->presentation);
    auto displayed = [this, format, adUnitId, info] { EventsOf(format).OnAdDisplayed.Raise(adUnitId, info); };
    auto revenue = [this, format, adUnitId, info] { EventsOf(format).OnAdRevenuePaid.Raise(adUnitId, info); };
    if (settings_.order == AdNotificationOrder::RevenueBeforeDisplayed) {
        queue_.Post(revenue);
        queue_.Post(displayed);
    } else {
        queue_.Post(displayed);
        queue_.Post(revenue);
    }
}

void AdMediationStandIn::ClickCurrentAd() {
    if (!showing_) return;
    const AdFormat format = showing_->presentation.format;
    // Id and info are copied because the ad may be closed, and showing_ emptied, before the click
    // is delivered.
    queue_.Post([this, format, id = showing_->presentation.adUnitId, info = showing_->info] {
        EventsOf(format).OnAdClicked.Raise(id, info);
    });
}

void AdMediationStandIn::CloseCurrentAd() {
    // With a 5 second ad, closing at 4.2 seconds leaves 0.8 and earns no reward; closing at 5
    // seconds earns it.
    if (showing_) End(Due(showing_->presentation.durationSeconds - showing_->elapsed));
}

void AdMediationStandIn::FinishCurrentAd() {
    // Passes true whatever time has elapsed, so a rewarded ad pays without waiting for its
    // countdown.
    if (showing_) End(true);
}

void AdMediationStandIn::End(bool ranToEnd) {
    // The ad is moved out and showing_ emptied before the presenter is told, so anything called
    // from EndAd already finds no ad on screen.
    const Showing ad = std::move(*showing_);
    showing_.reset();
    if (IAdPresenter* p = Presenter()) p->EndAd();
    const std::string id = ad.presentation.adUnitId;
    const AdFormat format = ad.presentation.format;
    auto hidden = [this, format, id, info = ad.info] { EventsOf(format).OnAdHidden.Raise(id, info); };
    const bool rewards = format == AdFormat::Rewarded && ranToEnd;
    auto reward = [this, id, info = ad.info, r = settings_.reward] {
        Rewarded.OnAdReceivedReward.Raise(id, r, info);
    };
    // RevenueBeforeDisplayed changes nothing here; it rewards before hiding, as Standard does.
    if (rewards && settings_.order != AdNotificationOrder::RewardAfterHidden) queue_.Post(reward);
    queue_.Post(hidden);
    if (rewards && settings_.order == AdNotificationOrder::RewardAfterHidden) queue_.Post(reward);
}

void AdMediationStandIn::Tick(double unscaledDeltaSeconds) {
    // A negative, infinite or NaN step becomes 0: timers hold, but initialization frames still
    // count and the queue is still delivered.
    const double dt = std::isfinite(unscaledDeltaSeconds) ? std::max(0.0, unscaledDeltaSeconds) : 0.0;
    if (initFramesLeft_ > 0 && --initFramesLeft_ == 0) {
        initialized_ = true;
        // Consent is read when initialization ends, so a choice made during the waiting frames is
        // the one reported.
        queue_.Post([this, config = SdkConfiguration{settings_.countryCode, consent_}] {
            Log::Info("Ads: stand-in mediation initialized");
            OnSdkInitialized.Raise(config);
        });
    }
    for (auto& [key, unit] : units_) {
        if (unit.state != LoadState::Loading) continue;
        unit.timer -= dt;
        if (!Due(unit.timer)) continue;
        const AdFormat format = key.first;
        const std::string id = key.second;
        // The flag is read when the delay ends, so switching it during a load changes that load's
        // result.
        if (settings_.failLoads) {
            unit.state = LoadState::Idle;
            queue_.Post([this, format, id] {
                EventsOf(format).OnAdLoadFailed.Raise(id, AdError{kNoFill, "No Fill"});
            });
        } else {
            unit.state = LoadState::Ready;
            queue_.Post([this, format, id, info = InfoFor(format, id, {})] {
                EventsOf(format).OnAdLoaded.Raise(id, info);
            });
        }
    }
    if (showing_) {
        showing_->elapsed += dt;
        const double left = showing_->presentation.durationSeconds - showing_->elapsed;
        if (IAdPresenter* p = Presenter()) p->UpdateAd(Due(left) ? 0.0 : left, Due(left));
        // Closing this way follows the reward rule: with a 5 second ad, auto-close after 2 seconds
        // earns nothing, after 6 it pays.
        if (settings_.autoCloseSeconds > 0.0 && Due(settings_.autoCloseSeconds - showing_->elapsed))
            CloseCurrentAd();
    }
    TickBanners(dt);
    // Delivery comes last so that handlers calling Load or Show run outside the loops above and
    // see this tick's finished state.
    queue_.Deliver();
}

}  // namespace engine
