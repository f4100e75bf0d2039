#include "engine/data/SystemDate.h"

namespace engine {

namespace {
std::optional<DateTime>& Pinned() {
    static std::optional<DateTime> pinned;
    return pinned;
}
}  // namespace

DateTime SystemDate::UtcNow() {
    if (const auto& pinned = Pinned()) return *pinned;
    // system_clock counts UTC seconds since the epoch, whatever the time zone.
    return std::chrono::system_clock::now();
}

void SystemDate::Pin(std::optional<DateTime> date) { Pinned() = date; }

bool SystemDate::IsPinned() { return Pinned().has_value(); }

}  // namespace engine
