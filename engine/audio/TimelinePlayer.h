#pragma once
// Plays a TimelineAsset against the audio device: starts each clip of the unmuted audio tracks
// when the player's time reaches it and stops it at its end. The player reads the tracks when it
// builds its graph (Play from stopped, or RebuildGraph), so a mute set while playing is heard only
// after a rebuild. Time advances by Update(dt), normally the scaled game time.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/TimelineAsset.h"
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"

namespace engine {

enum class DirectorWrapMode {
    Hold,  // stay on the last frame (sound ends with its clips)
    Loop,  // start again from 0
    None,  // stop and go back to 0
};
inline std::span<const engine::EnumName<DirectorWrapMode>> EnumNames(DirectorWrapMode) {
    static constexpr engine::EnumName<DirectorWrapMode> names[] = {
        {DirectorWrapMode::Hold, "Hold"}, {DirectorWrapMode::Loop, "Loop"}, {DirectorWrapMode::None, "None"}};
    return names;
}

enum class TimelineState { Stopped, Playing, Paused };

class TimelinePlayer {
public:
    explicit TimelinePlayer(AudioDevicePtr device);
    ~TimelinePlayer();
    TimelinePlayer(const TimelinePlayer&) = delete;
    TimelinePlayer& operator=(const TimelinePlayer&) = delete;

    // Replacing the timeline stops the player.
    void SetTimeline(TimelineAssetPtr timeline);
    const TimelineAssetPtr& Timeline() const { return timeline_; }
    void SetWrapMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorWrapMode WrapMode() const { return wrapMode_; }

    // From stopped: builds the graph and plays from Time(). From paused: resumes.
    void Play();
    void Pause();
    void Resume();
    // Ends playback, drops the graph, time back to 0.
    void Stop();

    TimelineState State() const { return state_; }
    double Time() const { return time_; }
    // Seeks; sounding clips follow.
    void SetTime(double seconds);
    double Duration() const;

    // Re-reads the timeline's tracks (mute flags, clips) into the graph, keeping state and time.
    // Does nothing while stopped (there is no graph).
    void RebuildGraph();
    void Update(double deltaSeconds);

    // The graph's voices that currently play (tests assert what sounds).
    int PlayingClipCount() const;

    // Raised when playback ends by itself (wrap mode None) or by Stop().
    Event<> OnStopped;

private:
    struct Entry {
        AudioTimelineClip clip;
        AudioVoicePtr voice;
        bool started = false;  // started during this pass through its slot; not restarted when it ends
    };

    void Build();
    void Evaluate();
    void Restart();  // stop every voice so the next Evaluate starts clips at the current time

    AudioDevicePtr device_;
    TimelineAssetPtr timeline_;
    std::vector<Entry> graph_;
    TimelineState state_ = TimelineState::Stopped;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    double time_ = 0.0;
};

}  // namespace engine
