#pragma once
// Local online services: initialisation completes on the next tick for any environment name, or
// fails there when told to. A failed initialisation may be tried again.
#include <vector>

#include "engine/sdk/SdkStandIn.h"
#include "engine/sdk/online/OnlineServices.h"

namespace engine {

class OnlineServicesStandIn final : public IOnlineServices, public SdkStandIn {
public:
    void Initialize(const OnlineServicesOptions& options,
                    std::function<void(const OnlineServicesResult&)> done = {}) override;
    OnlineServicesState State() const override { return state_; }
    const std::string& EnvironmentName() const override { return environment_; }
    void Tick(double unscaledDeltaSeconds) override;

    void SetFailInitialization(bool fail) { failInitialization_ = fail; }

private:
    std::vector<std::function<void(const OnlineServicesResult&)>> waiting_;
    std::string environment_;
    OnlineServicesState state_ = OnlineServicesState::Uninitialized;
    bool failInitialization_ = false;
    bool requested_ = false;
};

}  // namespace engine
