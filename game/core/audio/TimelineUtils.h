#pragma once
// Mutes the audio tracks of a timeline so that timelines follow the channels' switches.
namespace engine {
class PlayableDirector;
}

namespace Quorvin {

struct TimelineUtils {
    // Sets the muted flag of every audio track of the director's timeline to `isActive`; with
    // `withRebuilding` the director rebuilds its graph (so the change is heard now) at its time.
    static void SwitchMuting(engine::PlayableDirector* director, bool isActive, bool withRebuilding);
    // Muted while the effects channel is off.
    static void SwitchEnablingLikeSfx(engine::PlayableDirector* director, bool withRebuilding);
    // Muted while the music channel is off.
    static void SwitchEnablingLikeAudio(engine::PlayableDirector* director, bool withRebuilding);
};

}  // namespace Quorvin
