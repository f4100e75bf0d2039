/*
 * Sets the contract between the analytics facade and a back end: Type gives the flags that calls
 * are matched against, and the send methods take what matched.
 */
#pragma once
// One analytics back end.
#include <string>

#include "engine/base/Lifetime.h"
#include "game/core/analytics/AnalyticsTypes.h"

namespace Quorvin {

// Declared, not included: AnalyticsSettings.h includes this header, so including it here would be
// circular.
class AnalyticsSettingsBase;

class IAnalyticsImplementation {
public:
    virtual ~IAnalyticsImplementation() = default;
    virtual AnalyticsType Type() const = 0;
    AnalyticsSettingsBase* Settings() const { return _settings.Get(); }
    void SetSettings(AnalyticsSettingsBase* settings) { _settings = settings; }
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void ForceSendAll() = 0;
    virtual void SendAdRevenue(const AnalyticsAdRevenueInfo& info) = 0;

private:
    engine::Ref<AnalyticsSettingsBase> _settings;
};

}  // namespace Quorvin
