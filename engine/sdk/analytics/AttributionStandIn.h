#pragma once
// A local attribution SDK. Once started it reports, on the next tick, the install's conversion
// data (organic, or from a deep link) and then one found deep link for each key given on the
// command line (`--deeplink KEY`), in order.
#include <string>
#include <vector>

#include "engine/sdk/SdkStandIn.h"
#include "engine/sdk/analytics/Attribution.h"
#include "engine/sdk/detail/NotificationQueue.h"

namespace engine {

class AttributionStandIn final : public IAttribution, public SdkStandIn {
public:
    explicit AttributionStandIn(std::vector<std::string> deepLinks = {});

    void Initialize(const std::string& devKey, const std::string& appId) override;
    void Start() override;
    bool IsStarted() const override { return started_; }
    void Tick(double unscaledDeltaSeconds) override;

    // A link opened while running (debug menu, tests): reported on the next tick once started.
    void OpenDeepLink(const std::string& key);

    bool IsInitialized() const { return initialized_; }
    const std::string& DevKey() const { return devKey_; }
    const std::string& AppId() const { return appId_; }

private:
    std::vector<std::string> launchLinks_;
    detail::NotificationQueue queue_;
    std::string devKey_;
    std::string appId_;
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace engine
