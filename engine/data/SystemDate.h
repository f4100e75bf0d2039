#pragma once
// The device's calendar clock, in UTC. Game rules that count hours or days between two moments
// read it here, so a test can pin the date (and set it back) without touching the real clock.
// A pinned date stays until it is pinned again or released.
#include <optional>

#include "engine/data/DateTime.h"

namespace engine {

class SystemDate {
public:
    // The pinned date when one is set, else the system clock.
    static DateTime UtcNow();
    // Pins the date (tests); an empty value goes back to the system clock.
    static void Pin(std::optional<DateTime> date);
    static bool IsPinned();
};

}  // namespace engine
