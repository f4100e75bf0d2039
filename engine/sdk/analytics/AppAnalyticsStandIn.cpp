/*
 * Records analytics events in memory and, once activated with a usable file, appends them to it as
 * JSON lines. ReportEvent normalises and timestamps an event, then stores it; events that arrive
 * before Activate wait in events_ until Activate opens the file and writes them in order. After
 * that each report is written and flushed at once, with written_ marking how far the file has
 * caught up.
 */
#include "engine/sdk/analytics/AppAnalyticsStandIn.h"

#include <chrono>

#include "engine/base/Log.h"

namespace engine {
namespace {
double WallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

// An empty clock is replaced by the wall clock, because calling an empty std::function throws.
AppAnalyticsStandIn::AppAnalyticsStandIn(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : Clock(&WallClock)) {}

void AppAnalyticsStandIn::Activate(const std::string& apiKey) {
    // Only the first call counts: a later one changes neither the key nor the file.
    if (activated_) return;
    activated_ = true;
    apiKey_ = apiKey;
    if (file_.empty()) {
        Log::Info("Analytics: app analytics stand-in active; events are kept in memory only");
        return;
    }
    std::error_code ec;
    // The error_code overload does not throw; if the directory cannot be made, the open below
    // fails and is handled there.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::app | std::ios::binary);
    if (!out_) {
        fileFailed_ = true;
        Log::Warningf("Analytics: cannot write '{}'; events are kept in memory only", file_.string());
        return;
    }
    Log::Infof("Analytics: app analytics stand-in writes events to '{}'", file_.string());
    for (; written_ < events_.size(); ++written_)
        Write(events_[written_]);
    out_.flush();
}

std::string AppAnalyticsStandIn::ToLine(const AnalyticsEventRecord& record) {
    AnalyticsParams line = AnalyticsParams::object();
    line["name"] = record.name;
    line["params"] = record.params;
    line["time"] = record.time;
    // Replace rather than throw on invalid UTF-8 in a parameter: analytics must never stop the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppAnalyticsStandIn::Write(const AnalyticsEventRecord& record) {
    if (out_) out_ << ToLine(record) << '\n';
}

void AppAnalyticsStandIn::ReportEvent(const std::string& name) {
    ReportEvent(name, AnalyticsParams::object());
}

void AppAnalyticsStandIn::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    AnalyticsEventRecord record{name, params, clock_()};
    // Null parameters quietly become {}, while another non-object such as [1, 2] is dropped with a
    // warning. The event itself is kept either way.
    if (record.params.is_null()) {
        record.params = AnalyticsParams::object();
    } else if (!record.params.is_object()) {
        Log::Warningf("Analytics: parameters of '{}' are not an object; sent without them", name);
        record.params = AnalyticsParams::object();
    }
    events_.push_back(std::move(record));
    if (activated_ && out_) {
        Write(events_.back());
        out_.flush();  // a crash must not lose what was reported
        written_ = events_.size();
    }
}

void AppAnalyticsStandIn::SendEventsBuffer() {
    // Counts every request, even one made before activation.
    ++flushes_;
    if (out_) out_.flush();
}

std::vector<std::string> AppAnalyticsStandIn::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(events_.size());
    for (const auto& e : events_)
        lines.push_back(ToLine(e));
    return lines;
}

}  // namespace engine
