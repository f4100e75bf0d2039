/*
 * Keeps a bounded log of the haptics the game asks for. Impact and Vibrate both end in Record,
 * which stamps the frame and trims the list, and the two counting methods scan what is left. The
 * counts therefore cover the kept records, not the whole run.
 */
#include "engine/device/Haptics.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace engine {

const char* ToString(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light:
            return "Light";
        case HapticImpact::Medium:
            return "Medium";
        case HapticImpact::Heavy:
            return "Heavy";
        case HapticImpact::Selection:
            return "Selection";
        case HapticImpact::Success:
            return "Success";
        case HapticImpact::Warning:
            return "Warning";
        case HapticImpact::Failure:
            return "Failure";
    }
    // Reached only by a value outside the enum, since each named case returns.
    return "?";
}

// Serves the debug log line in Impact; the record itself keeps only the kind. Success, for
// example, reads as 15 ms at strength 0.6 in two pulses.
HapticPattern Haptics::PatternOf(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light:
            return {10, 0.3f, 1};
        case HapticImpact::Medium:
            return {20, 0.6f, 1};
        case HapticImpact::Heavy:
            return {30, 1.0f, 1};
        case HapticImpact::Selection:
            return {5, 0.2f, 1};
        case HapticImpact::Success:
            return {15, 0.6f, 2};
        case HapticImpact::Warning:
            return {20, 0.8f, 2};
        case HapticImpact::Failure:
            return {25, 1.0f, 3};
    }
    return {};
}

void Haptics::Record(HapticRecord record) {
    if (const Application* app = Application::Current())
        record.frame = static_cast<int>(app->GetTime().frameCount);
    // Drops the older half at once, so the costly shift of the vector happens once in 2048
    // additions rather than on every one. With 4096 records, 2048 go and the new one makes 2049.
    if (records_.size() >= kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
    records_.push_back(record);
}

void Haptics::Impact(HapticImpact impact) {
    if (!supported_) return;
    const HapticPattern p = PatternOf(impact);
    Log::Debug(fmt::format("Haptics: {} impact ({} ms at {:.1f}, {} pulse(s))", ToString(impact),
                           p.milliseconds, p.strength, p.pulses));
    // The frame is left at 0 here and filled in by Record.
    Record({false, impact, 0});
}

void Haptics::Vibrate() {
    Log::Debug("Haptics: vibrate");
    Record({true, HapticImpact::Light, 0});
}

int Haptics::Count(HapticImpact impact) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const HapticRecord& r) {
        // Vibrations are stored with Light as a filler, so without the first test they would be
        // counted as light impacts.
        return !r.vibration && r.impact == impact;
    }));
}

int Haptics::VibrationCount() const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [](const HapticRecord& r) { return r.vibration; }));
}

}  // namespace engine
