/*
 * Mutes or unmutes the audio tracks of a timeline, either directly or to match the switch of the
 * effects or music channel. The state is read at the moment of the call, so it has to be called
 * again after a channel is switched.
 */
#include "game/core/audio/TimelineUtils.h"

#include "engine/audio/PlayableDirector.h"
#include "engine/base/Log.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"

namespace Quorvin {

void TimelineUtils::SwitchMuting(engine::PlayableDirector* director, bool isActive, bool withRebuilding) {
    if (!director || !director->PlayableAsset()) {
        engine::Log::Warning("TimelineUtils: a director without a timeline asset cannot be muted");
        return;
    }
    // Tracks of other kinds keep their muted flag.
    for (const auto& track : director->PlayableAsset()->GetOutputTracks())
        if (dynamic_cast<engine::AudioTrack*>(track.get())) track->SetMuted(isActive);
    if (withRebuilding) {
        // The time is read before the rebuild and put back after it, so playback keeps its place.
        const double time = director->Time();
        director->RebuildGraph();
        director->SetTime(time);
    }
}

void TimelineUtils::SwitchEnablingLikeSfx(engine::PlayableDirector* director, bool withRebuilding) {
    // A channel that cannot be had counts as off, which mutes the tracks.
    SfxAudioSystem* sfx = SfxAudioSystem::Instance();
    SwitchMuting(director, !(sfx && sfx->IsAudioEnabled()), withRebuilding);
}

void TimelineUtils::SwitchEnablingLikeAudio(engine::PlayableDirector* director, bool withRebuilding) {
    MusicAudioSystem* music = MusicAudioSystem::Instance();
    SwitchMuting(director, !(music && music->IsAudioEnabled()), withRebuilding);
}

}  // namespace Quorvin
