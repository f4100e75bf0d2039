#pragma once
// A local app-analytics SDK: every event becomes one JSON line
//   {"name": "level_start", "params": {"level": 3, ...}, "time": 1767000000.123}
// (parameters in the order given, time in seconds since the Unix epoch) appended to a file in the
// player's data folder, and is kept in memory for tests. Events reported before activation are
// written when it activates. Without a file it keeps events in memory only.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/analytics/AppAnalytics.h"

namespace engine {

struct AnalyticsEventRecord {
    std::string name;
    AnalyticsParams params;  // always an object
    double time = 0.0;
};

class AppAnalyticsStandIn final : public IAppAnalytics {
public:
    using Clock = std::function<double()>;  // seconds since the epoch

    explicit AppAnalyticsStandIn(std::filesystem::path file = {}, Clock clock = {});

    void Activate(const std::string& apiKey) override;
    bool IsActivated() const override { return activated_; }
    void ReportEvent(const std::string& name) override;
    void ReportEvent(const std::string& name, const AnalyticsParams& params) override;
    void SendEventsBuffer() override;

    const std::filesystem::path& File() const { return file_; }
    const std::vector<AnalyticsEventRecord>& Events() const { return events_; }
    // The lines as written (or to be written), one per event.
    std::vector<std::string> Lines() const;
    int FlushCount() const { return flushes_; }
    const std::string& ApiKey() const { return apiKey_; }

    static std::string ToLine(const AnalyticsEventRecord& record);

private:
    void Write(const AnalyticsEventRecord& record);

    std::filesystem::path file_;
    Clock clock_;
    std::ofstream out_;
    std::vector<AnalyticsEventRecord> events_;
    std::size_t written_ = 0;  // events_ before this index are in the file
    std::string apiKey_;
    bool activated_ = false;
    bool fileFailed_ = false;
    int flushes_ = 0;
};

}  // namespace engine
