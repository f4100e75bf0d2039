#pragma once
// Settings of one audio channel: whether it starts switched on when the player has never chosen,
// and the mixer its sources play through.
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioMixer.h"

namespace Quorvin {

class AudioSystemConfig : public engine::ScriptableObject {
public:
    bool DefaultAvailability() const { return _defaultAvailability; }
    const engine::AudioMixerPtr& Mixer() const { return _mixer; }

    void SetDefaultAvailability(bool value) { _defaultAvailability = value; }
    void SetMixer(engine::AudioMixerPtr mixer) { _mixer = std::move(mixer); }

    void Serialize(engine::Archive& ar) override {
        ar.Field("_defaultAvailability", _defaultAvailability, true);
        ar.Field("_mixer", _mixer, nullptr);
    }

private:
    bool _defaultAvailability = true;
    engine::AudioMixerPtr _mixer;
};

}  // namespace Quorvin
