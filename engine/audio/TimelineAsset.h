#pragma once
// A minimal timeline: tracks of timed clips. Only audio tracks do anything here; other kinds of
// track (animation, activation) can be listed so that code walking the output tracks sees them.
// Muting a track takes effect when a player next builds its graph (Play or RebuildGraph), as
// players read the tracks once per build.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class TrackAsset {
public:
    explicit TrackAsset(std::string name) : name_(std::move(name)) {}
    virtual ~TrackAsset() = default;

    const std::string& Name() const { return name_; }
    bool Muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    // End of the track's last clip, in seconds.
    virtual double Duration() const { return 0.0; }

private:
    std::string name_;
    bool muted_ = false;
};

struct AudioTimelineClip {
    AudioClipPtr clip;
    double start = 0.0;     // seconds from the timeline's start
    double duration = 0.0;  // seconds; 0 means the clip's own length
    float volume = 1.0f;    // 0..1
    bool loop = false;      // repeat the clip to fill `duration`

    double End() const;
};

class AudioTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;

    void AddClip(AudioTimelineClip clip) { clips_.push_back(std::move(clip)); }
    const std::vector<AudioTimelineClip>& Clips() const { return clips_; }
    void SetOutputGroup(AudioMixerGroupPtr group) { group_ = std::move(group); }
    const AudioMixerGroupPtr& OutputGroup() const { return group_; }
    double Duration() const override;

private:
    std::vector<AudioTimelineClip> clips_;
    AudioMixerGroupPtr group_;
};

class TimelineAsset {
public:
    static constexpr std::string_view AssetTypeName = "TimelineAsset";

    explicit TimelineAsset(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Adds a track and returns it (the asset owns it).
    template <typename T>
    T* AddTrack(std::string name) {
        auto track = std::make_shared<T>(std::move(name));
        T* raw = track.get();
        tracks_.push_back(std::move(track));
        return raw;
    }
    const std::vector<std::shared_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }

    // The longest track, unless a fixed duration is set (> 0).
    double Duration() const;
    void SetFixedDuration(double seconds) { fixedDuration_ = seconds; }

private:
    std::string name_;
    std::vector<std::shared_ptr<TrackAsset>> tracks_;
    double fixedDuration_ = 0.0;
};

using TimelineAssetPtr = std::shared_ptr<TimelineAsset>;

}  // namespace engine
