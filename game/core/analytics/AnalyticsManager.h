#pragma once
// The analytics facade: sends each event or ad-revenue record to every configured back end whose
// type shares a flag with the call's routing flags, in the configuration's order, and flushes all
// back ends when the application is paused. Each send walks its own list of chosen back ends, so a
// send from inside a back end is safe.
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "game/core/analytics/AnalyticsSettings.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void Initialize() override;

    void SendEvent(const std::string& eventName, AnalyticsType types = AnalyticsType::CustomEvents);
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                   AnalyticsType types = AnalyticsType::CustomEvents);
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info, AnalyticsType types = AnalyticsType::Firebase);
    void ForceSendAllEvents();

    std::vector<IAnalyticsImplementation*> RefreshSendImplementations(AnalyticsType types) const;
    // The live back ends in configuration order.
    std::vector<IAnalyticsImplementation*> Implementations() const;

private:
    // A back end belongs to its settings asset; it is skipped once that asset is gone.
    struct Entry {
        engine::Ref<AnalyticsSettingsBase> settings;
        IAnalyticsImplementation* implementation = nullptr;
    };
    void OnApplicationPause(bool paused);

    engine::Ref<AnalyticsConfig> _config;
    std::vector<Entry> _currentImplementations;
};

}  // namespace Quorvin
