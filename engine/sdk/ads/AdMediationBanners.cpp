// Banners of the ad mediation stand-in: created once, loaded after the load delay, refreshed
// while visible; each load that is seen pays its revenue once.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/sdk/ads/AdMediationStandIn.h"

namespace engine {

// A repeat call for a known unit moves the banner and recomputes its height, but keeps its colour,
// visibility and load state.
void AdMediationStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    auto [it, created] = banners_.try_emplace(adUnitId);
    BannerSlot& b = it->second;
    b.view.adUnitId = adUnitId;
    b.view.position = position;
    b.view.heightDp = GetAdaptiveBannerHeight(-1.0f);
    // Only a new slot starts the load delay; setting the timer on a repeat call would postpone a
    // load or refresh already under way.
    if (created) b.timer = settings_.loadDelaySeconds;
    PresentBanner(b);
}

void AdMediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning("Ads: background colour for a banner that was not created");
        return;
    }
    it->second.view.backgroundColor = color;
    PresentBanner(it->second);
}

void AdMediationStandIn::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning("Ads: show of a banner that was not created");
        return;
    }
    BannerSlot& b = it->second;
    b.view.visible = true;
    // True when the load finished while the banner was hidden: TickBanners left it unpaid, so the
    // first show pays. Hiding and showing again pays nothing more until a refresh brings a new
    // load.
    if (b.loaded && !b.paid) {
        b.paid = true;
        queue_.Post([this, adUnitId, info = InfoFor(AdFormat::Banner, adUnitId, {})] {
            Banner.OnAdRevenuePaid.Raise(adUnitId, info);
        });
    }
    PresentBanner(b);
}

void AdMediationStandIn::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.view.visible = false;
    PresentBanner(it->second);
}

// The returned view holds the visibility asked for, which can be true before anything has loaded;
// PresentBanner passes on the combined flag.
const BannerPresentation* AdMediationStandIn::GetBanner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : &it->second.view;
}

float AdMediationStandIn::GetAdaptiveBannerHeight(float width) const {
    // Anchored adaptive banners keep the 320x50 shape, from 50 dp on small phones up to 90 dp.
    const float w = width > 0.0f ? width : settings_.screenWidthDp;
    // 360 dp gives 56.25, rounded to 56; 640 dp gives 100, held at 90.
    return std::clamp(std::round(w * 50.0f / 320.0f), 50.0f, 90.0f);
}

void AdMediationStandIn::ClickBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.loaded || !it->second.view.visible) return;
    const AdInfo info = InfoFor(AdFormat::Banner, adUnitId, {});
    // One callback raises all three, so no other notification can come between them.
    queue_.Post([this, adUnitId, info] {
        Banner.OnAdClicked.Raise(adUnitId, info);
        Banner.OnAdExpanded.Raise(adUnitId, info);
        Banner.OnAdCollapsed.Raise(adUnitId, info);
    });
}

void AdMediationStandIn::ShowMediationDebugger() {
    ++debuggerShown_;
    Log::Infof(
        "Ads: mediation debugger (stand-in; network '{}', country {}, consent {}, {} ad unit(s) known)",
        settings_.networkName, settings_.countryCode, consent_, units_.size() + banners_.size());
}

void AdMediationStandIn::PresentBanner(const BannerSlot& banner) {
    if (IAdPresenter* p = Presenter()) {
        BannerPresentation view = banner.view;
        view.visible = banner.view.visible && banner.loaded;
        p->UpdateBanner(view);
    }
}

void AdMediationStandIn::TickBanners(double dt) {
    if (!initialized_) return;  // banners start loading once the SDK is up
    for (auto& [id, b] : banners_) {
        // A loaded banner refreshes only while it is seen; one still loading always goes on.
        if (b.loaded && !b.view.visible) continue;
        // The timer stands still while a loaded banner is hidden: with 18 of 30 seconds left at
        // hiding, 18 remain when it is shown again.
        b.timer -= dt;
        if (!Due(b.timer)) continue;
        const std::string unit = id;
        if (settings_.failLoads) {
            // A failed first load also waits the refresh interval, not the shorter load delay.
            b.timer = settings_.bannerRefreshSeconds;  // SDKs retry banners by themselves
            if (b.loaded) continue;                    // a failed refresh keeps the old creative
            queue_.Post([this, unit] { Banner.OnAdLoadFailed.Raise(unit, AdError{204, "No Fill"}); });
            continue;
        }
        const bool first = !b.loaded;
        b.loaded = true;
        // Each load starts a new payment: a visible banner pays now, a hidden one leaves the
        // payment to ShowBanner.
        b.paid = b.view.visible;
        b.timer = settings_.bannerRefreshSeconds;
        const AdInfo info = InfoFor(AdFormat::Banner, unit, {});
        // The flag is copied because ShowBanner may set b.paid and post its own payment before
        // this runs; reading the slot then would pay twice.
        queue_.Post([this, unit, info, pays = b.paid] {
            Banner.OnAdLoaded.Raise(unit, info);
            if (pays) Banner.OnAdRevenuePaid.Raise(unit, info);
        });
        if (first) PresentBanner(b);
    }
}

}  // namespace engine
