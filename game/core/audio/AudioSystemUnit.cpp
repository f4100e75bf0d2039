#include "game/core/audio/AudioSystemUnit.h"

#include <algorithm>

namespace Quorvin {

void AudioSystemUnit::SetPitchValue(float value) {
    // Lower bound first, then the upper one, so a maximum below the start wins.
    _pitchValue = std::min(std::max(value, PitchStartValue), PitchMaxValue);
}

void AudioSystemUnit::Serialize(engine::Archive& ar) {
    ar.Field("Clips", Clips);
    ar.Field("IsLoop", IsLoop, false);
    ar.Field("Volume", Volume, 1.0f);
    ar.Field("IsSaveStop", IsSaveStop, true);
    ar.Field("StopFactor", StopFactor, 0.2f);
    ar.Field("Replace", Replace);
    ar.Field("HasPitch", HasPitch, false);
    ar.Field("PitchStartValue", PitchStartValue, 0.0f);
    ar.Field("PitchMaxValue", PitchMaxValue, 4.0f);
    ar.Field("PitchIncreaseValue", PitchIncreaseValue, 0.5f);
    ar.Field("PitchDicreasePerSecondValue", PitchDicreasePerSecondValue, 1.0f);
}

}  // namespace Quorvin
