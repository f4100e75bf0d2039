#include "game/core/audio/MusicAudioSystem.h"

namespace Quorvin {

AudioSystemAudioSource* MusicAudioSystem::Play(AudioSystemUnit* unit) {
    AudioSystemAudioSource* source = AudioSystemBase::Play(unit);
    // A unit asked for twice while off is queued twice.
    if (!source && !IsAudioEnabled() && unit) _delayedUnits.emplace_back(unit);
    return source;
}

void MusicAudioSystem::SwitchAudioAvailability() {
    AudioSystemBase::SwitchAudioAvailability();
    // Directly on the pool: PauseAll on the channel acts only while it is on.
    if (IsAudioEnabled())
        Pool()->ResumeAll();
    else
        Pool()->PauseAll();
    if (IsAudioEnabled() && !_delayedUnits.empty()) {
        std::vector<engine::Ref<AudioSystemUnit>> queued = std::move(_delayedUnits);
        _delayedUnits.clear();
        for (const auto& ref : queued)
            if (AudioSystemUnit* unit = ref.Get()) Play(unit);
    }
}

}  // namespace Quorvin
