#pragma once
// What the game asks of an app-analytics SDK: activate it with a key, report named events with
// parameters, and ask it to send what it has buffered.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// An object whose keys keep the order they were added in: {{"level", 3}, {"result", "win"}}.
using AnalyticsParams = nlohmann::ordered_json;

class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;
    virtual void Activate(const std::string& apiKey) = 0;
    virtual bool IsActivated() const = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace engine
