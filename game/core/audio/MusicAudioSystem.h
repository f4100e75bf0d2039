#pragma once
// The music channel. Music asked for while the channel is off is queued and starts, in order,
// when the player switches music on; switching pauses and resumes what plays.
#include "game/core/audio/AudioSystemBase.h"

namespace Quorvin {

class MusicAudioSystem : public AudioSystemBase<MusicAudioSystem> {
public:
    std::string Key() const override { return "audio"; }
    std::string ConfigKey() const override { return "Music"; }

    AudioSystemAudioSource* Play(AudioSystemUnit* unit) override;
    void SwitchAudioAvailability() override;

    std::size_t DelayedUnitsCount() const { return _delayedUnits.size(); }

private:
    std::vector<engine::Ref<AudioSystemUnit>> _delayedUnits;
};

}  // namespace Quorvin
