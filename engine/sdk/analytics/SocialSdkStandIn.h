#pragma once
// A local social-network SDK that only initialises (on the next tick, or fails to when told to)
// and counts app activations.
#include <functional>
#include <vector>

#include "engine/sdk/SdkStandIn.h"
#include "engine/sdk/analytics/SocialSdk.h"

namespace engine {

class SocialSdkStandIn final : public ISocialSdk, public SdkStandIn {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    // Before initialisation this is a warning and does nothing, as on the real SDK.
    void ActivateApp() override;
    void Tick(double unscaledDeltaSeconds) override;

    void SetFailInitialization(bool fail) { failInitialization_ = fail; }
    int ActivationCount() const { return activations_; }

private:
    std::vector<std::function<void()>> pending_;
    bool initialized_ = false;
    bool failInitialization_ = false;
    int activations_ = 0;
};

}  // namespace engine
