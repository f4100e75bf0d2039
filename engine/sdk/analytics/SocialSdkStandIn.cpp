/*
 * Queues Init callbacks and settles initialisation in Tick, so a callback never runs inside Init.
 */
#include "engine/sdk/analytics/SocialSdkStandIn.h"

#include "engine/base/Log.h"

namespace engine {

void SocialSdkStandIn::Init(std::function<void()> onInitComplete) {
    // An empty callback becomes a no-op, so the request still counts as pending and Tick can call
    // it.
    pending_.push_back(onInitComplete ? std::move(onInitComplete) : [] {});
}

void SocialSdkStandIn::ActivateApp() {
    if (!initialized_) {
        Log::Warning("Social SDK: ActivateApp before the SDK initialized; ignored");
        return;
    }
    ++activations_;
    Log::Info("Social SDK: app activated (stand-in)");
}

void SocialSdkStandIn::Tick(double) {
    if (pending_.empty()) return;
    std::vector<std::function<void()>> callbacks;
    // Swapped out first, so a callback may call Init again.
    callbacks.swap(pending_);
    if (!initialized_) initialized_ = !failInitialization_;
    for (auto& done : callbacks)
        done();
}

}  // namespace engine
