/*
 * Imitates an attribution SDK by queuing notifications in Start and raising them from Tick, so no
 * handler runs inside Start or OpenDeepLink. Initialize must come before Start, and links opened
 * before Start join the launch links.
 */
#include "engine/sdk/analytics/AttributionStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

AttributionStandIn::AttributionStandIn(std::vector<std::string> deepLinks)
    : launchLinks_(std::move(deepLinks)) {}

void AttributionStandIn::Initialize(const std::string& devKey, const std::string& appId) {
    devKey_ = devKey;
    appId_ = appId;
    initialized_ = true;
}

void AttributionStandIn::Start() {
    if (!initialized_) {
        Log::Warning("Attribution: Start before Initialize; not started");
        return;
    }
    if (started_) return;
    // Must be set before the loop below: OpenDeepLink would otherwise append to launchLinks_ while
    // it is being iterated.
    started_ = true;
    Log::Infof("Attribution: stand-in started ({} launch deep link(s))", launchLinks_.size());
    nlohmann::ordered_json conversion;
    conversion["af_status"] = launchLinks_.empty() ? "Organic" : "Non-organic";
    conversion["is_first_launch"] = true;
    if (!launchLinks_.empty()) {
        conversion["media_source"] = "deeplink";
        conversion["deep_link_value"] = launchLinks_.front();
    }
    // Posted before the links so that handlers hear the conversion data first. With links "a" and
    // "b", it names "a" and the deep links follow as "a", "b".
    queue_.Post([this, text = conversion.dump()] { OnConversionDataSuccess.Raise(text); });
    for (const auto& key : launchLinks_)
        OpenDeepLink(key);
}

void AttributionStandIn::OpenDeepLink(const std::string& key) {
    if (!started_) {
        launchLinks_.push_back(key);
        return;
    }
    queue_.Post([this, key] {
        Log::Infof("Attribution: deep link '{}'", key);
        OnDeepLink.Raise(DeepLinkResult{DeepLinkStatus::Found, key, {}});
    });
}

void AttributionStandIn::Tick(double) {
    queue_.Deliver();
}

}  // namespace engine
