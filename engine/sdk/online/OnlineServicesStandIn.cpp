/*
 * Completes initialisation on the tick after Initialize and gives every waiting callback the same
 * result. Initialize only records the request; Tick moves the state on, then runs the callbacks,
 * so they already see the final state.
 */
#include "engine/sdk/online/OnlineServicesStandIn.h"

#include "engine/base/Log.h"

namespace engine {

const char* ToString(OnlineServicesState state) {
    switch (state) {
        case OnlineServicesState::Uninitialized:
            return "Uninitialized";
        case OnlineServicesState::Initializing:
            return "Initializing";
        case OnlineServicesState::Initialized:
            return "Initialized";
        case OnlineServicesState::Failed:
            return "Failed";
    }
    return "?";
}

void OnlineServicesStandIn::Initialize(const OnlineServicesOptions& options,
                                       std::function<void(const OnlineServicesResult&)> done) {
    // A failed or still pending initialisation takes the new environment name, so with two calls
    // before a tick the later name wins. Once initialised, the name is fixed.
    if (state_ != OnlineServicesState::Initialized) {
        environment_ = options.environmentName;
        state_ = OnlineServicesState::Initializing;
    } else if (options.environmentName != environment_) {
        Log::Warningf("Online services: already initialized for '{}'; '{}' ignored", environment_,
                      options.environmentName);
    }
    waiting_.push_back(std::move(done));
    requested_ = true;
}

void OnlineServicesStandIn::Tick(double) {
    if (!requested_) return;
    requested_ = false;
    // Success is the starting answer because a request made when already initialised skips the
    // block below.
    OnlineServicesResult result{true, {}};
    if (state_ == OnlineServicesState::Initializing) {
        if (failInitialization_) {
            state_ = OnlineServicesState::Failed;
            result = {false, "initialization failed (the stand-in was told to fail)"};
            Log::Warningf("Online services: {} for environment '{}'", result.error, environment_);
        } else {
            state_ = OnlineServicesState::Initialized;
            Log::Infof("Online services: initialized for environment '{}' (stand-in)", environment_);
        }
    }
    std::vector<std::function<void(const OnlineServicesResult&)>> waiting;
    // The list is swapped out and requested_ cleared before any callback runs, so a callback that
    // calls Initialize again is served on the next tick.
    waiting.swap(waiting_);
    for (auto& done : waiting)
        if (done) done(result);
}

}  // namespace engine
