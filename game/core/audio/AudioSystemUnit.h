#pragma once
// One sound as a data asset: its clips (one is picked per play), loop and volume, how a stop
// fades it, a sound it cuts off when it starts, and the optional pitch combo: each quick repeat
// plays higher, up to a maximum, and the pitch sinks back at a rate per second.
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Lifetime.h"

namespace Quorvin {

class AudioSystemUnit : public engine::ScriptableObject {
public:
    std::vector<engine::AudioClipPtr> Clips;
    bool IsLoop = false;
    float Volume = 1.0f;  // 0..1
    // Stopping fades the sound out instead of cutting it.
    bool IsSaveStop = true;
    // Share of the starting volume removed per frame of the fade (0.2: five frames).
    float StopFactor = 0.2f;
    // Stopped (faded) when this unit starts.
    engine::Ref<AudioSystemUnit> Replace;
    // Pitch combo.
    bool HasPitch = false;
    float PitchStartValue = 0.0f;
    float PitchMaxValue = 4.0f;
    float PitchIncreaseValue = 0.5f;
    float PitchDicreasePerSecondValue = 1.0f;

    // The combo pitch shared by every play of this unit; not saved.
    float PitchValue() const { return _pitchValue; }
    // Clamped to [PitchStartValue, PitchMaxValue].
    void SetPitchValue(float value);

    void Serialize(engine::Archive& ar) override;

private:
    float _pitchValue = 0.0f;
};

}  // namespace Quorvin
