/*
 * Filters log lines by level and passes the rest to one process-wide sink, or to stderr when no
 * sink is set. LogCapture swaps itself in as that sink and lowers the level for its lifetime, then
 * puts both back, so nested captures must end in reverse order of creation.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {
// A function-local static is built on first use, so logging works even during static
// initialisation of other files.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
LogLevel& MinLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinLevel()) return;
    if (Sink()) {
        Sink()(level, message);
        return;
    }
    // The view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) { MinLevel() = level; }
LogLevel Log::MinimumLevel() { return MinLevel(); }

LogSink Log::SetSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

LogCapture::LogCapture(bool forward) : previousLevel_(Log::MinimumLevel()), forward_(forward) {
    Log::SetMinimumLevel(LogLevel::Debug);
    // The lambda holds `this`, so the capture must stay at one address while installed.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
        if (forward_ && level >= LogLevel::Warning) {
            if (previous_) previous_(level, text);
            else std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
        }
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetMinimumLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
