#pragma once
// Routing flags of analytics calls and back ends, and the ad-revenue record.
#include <string>

#include "engine/sdk/analytics/AppAnalytics.h"

namespace Quorvin {

enum class AnalyticsType : int {
    None = 0,
    Editor = 1,
    Appmetrica = 2,
    Firebase = 4,
    Appsflyer = 8,
    Facebook = 16,
    CustomEvents = 10,  // Appmetrica | Appsflyer
    All = -1
};

inline bool SharesFlag(AnalyticsType a, AnalyticsType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

namespace AnalyticsKeys {
inline constexpr const char* Default = "default";
}

// Event parameters keep the order they were added in.
using AnalyticsParameters = engine::AnalyticsParams;

struct AnalyticsAdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;
    double Value = 0.0;
    std::string Location;
    std::string Placement;

    std::string ToString() const;
};

}  // namespace Quorvin
