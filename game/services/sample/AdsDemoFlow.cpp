/*
 * Start launches a coroutine that waits for a rewarded video, shows it, waits for its result, and
 * then does the same with an interstitial. The waits for a loaded ad poll against a real-time
 * deadline. Each ad's result travels from its callback to the routine through a shared optional.
 */
#include "game/services/sample/AdsDemoFlow.h"

#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "game/services/AdvertisementManager.h"

namespace Quorvin {

namespace {
// Looked up anew on each poll, so a manager that appears during a wait is still found.
AdvertisementManager* Ads() {
    return AdvertisementManager::HasInstance() ? AdvertisementManager::Instance() : nullptr;
}
}  // namespace

void AdsDemoFlow::Start() {
    StartCoroutine(Walk());
}

engine::Routine AdsDemoFlow::Walk() {
    const double limit = _waitLimitSeconds;
    double until = engine::Time::RealtimeSinceStartup() + limit;
    engine::WaitUntil videoReady{[until] {
        AdvertisementManager* ads = Ads();
        return (ads && ads->IsInitialized() && ads->IsVideoAdAvailable()) ||
               engine::Time::RealtimeSinceStartup() > until;
    }};
    co_await videoReady;
    // The wait also ends at the deadline, so availability is tested again to tell a loaded video
    // from a time-out.
    if (!Ads() || !Ads()->IsVideoAdAvailable()) {
        engine::Log::Error("AdsDemo: no rewarded video was loaded");
        co_return;
    }
    // Shared with the callbacks: the routine may end with its object before an ad reports.
    auto watched = std::make_shared<std::optional<bool>>();
    Ads()->ShowVideo([watched](bool result) { *watched = result; }, RewardedPlacement);
    // A false result ends the wait too, since has_value only tells that the callback ran.
    engine::WaitUntil videoEnded{[watched] { return watched->has_value(); }};
    co_await videoEnded;
    engine::Log::Infof("AdsDemo: rewarded video ended, watched {}", **watched);

    // Counted from the end of the video: with the default limit of 60 this allows 120 seconds.
    until = engine::Time::RealtimeSinceStartup() + limit + 60.0;  // the ad lock comes first
    engine::WaitUntil interstitialReady{[until] {
        AdvertisementManager* ads = Ads();
        return (ads && ads->CanShowAd() && ads->CurrentAdvertisement()->IsInterstitialReady()) ||
               engine::Time::RealtimeSinceStartup() > until;
    }};
    co_await interstitialReady;
    auto shown = std::make_shared<std::optional<bool>>();
    Ads()->ShowInterstitial(InterstitialPlacement, [shown](bool result) { *shown = result; });
    engine::WaitUntil interstitialEnded{[shown] { return shown->has_value(); }};
    co_await interstitialEnded;
    engine::Log::Infof("AdsDemo: interstitial ended, shown {}", **shown);
    _done = true;
    engine::Log::Info("AdsDemo: done");
}

}  // namespace Quorvin
