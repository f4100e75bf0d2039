#pragma once
// The device's haptics facility. A desktop has no vibration motor, so this back end records each
// impact (and logs it at debug level); tests and debug views read the record. Whether haptics
// are supported is settable (phones always report true).
#include <string>
#include <vector>

namespace engine {

enum class HapticImpact { Light, Medium, Heavy, Selection, Success, Warning, Failure };

const char* ToString(HapticImpact impact);

// What a phone would play for an impact.
struct HapticPattern {
    int milliseconds = 0;
    float strength = 0.0f;  // 0..1
    int pulses = 1;
};

struct HapticRecord {
    bool vibration = false;  // a plain device vibration (then `impact` is meaningless)
    HapticImpact impact = HapticImpact::Light;
    int frame = 0;  // frame count when it was played (0 without an application)
};

class Haptics {
public:
    bool IsSupported() const { return supported_; }
    void SetSupported(bool supported) { supported_ = supported; }

    // Plays an impact; nothing when haptics are not supported.
    void Impact(HapticImpact impact);
    // The device's plain vibration (no support check, as the platform call has none).
    void Vibrate();

    static HapticPattern PatternOf(HapticImpact impact);

    const std::vector<HapticRecord>& Records() const { return records_; }
    int Count(HapticImpact impact) const;
    int VibrationCount() const;
    void ClearRecords() { records_.clear(); }

private:
    // A run plays thousands of impacts; keep the most recent ones only.
    static constexpr std::size_t kMaxRecords = 4096;
    void Record(HapticRecord record);

    std::vector<HapticRecord> records_;
    bool supported_ = true;
};

}  // namespace engine
