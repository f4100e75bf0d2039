/*
 * Keeps one voice per clip in a graph and steers those voices from a single clock. Play from
 * stopped and RebuildGraph fill the graph through Build, and Evaluate then compares each entry's
 * slot with the clock to start, pause, resume or stop its voice. A jump of the clock needs Restart
 * before Evaluate, because the started flag otherwise keeps a clip from being started again at its
 * new place.
 */
#include "engine/audio/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimelinePlayer::TimelinePlayer(AudioDevicePtr device) : device_(std::move(device)) {}

TimelinePlayer::~TimelinePlayer() {
    for (auto& e : graph_)
        e.voice->Stop();
}

void TimelinePlayer::SetTimeline(TimelineAssetPtr timeline) {
    if (state_ != TimelineState::Stopped) Stop();
    timeline_ = std::move(timeline);
}

double TimelinePlayer::Duration() const {
    return timeline_ ? timeline_->Duration() : 0.0;
}

void TimelinePlayer::Build() {
    for (auto& e : graph_)
        e.voice->Stop();
    graph_.clear();
    if (!timeline_) return;
    for (const auto& track : timeline_->GetOutputTracks()) {
        const auto* audio = dynamic_cast<const AudioTrack*>(track.get());
        if (!audio || audio->Muted()) continue;
        for (const auto& clip : audio->Clips()) {
            // Evaluate reads the clip's length without a check, so an entry must have a clip.
            if (!clip.clip) continue;
            Entry e{clip, device_->CreateVoice()};
            e.voice->SetClip(clip.clip);
            e.voice->SetVolume(clip.volume);
            e.voice->SetLoop(clip.loop);
            e.voice->SetOutputGroup(audio->OutputGroup());
            graph_.push_back(std::move(e));
        }
    }
}

void TimelinePlayer::Evaluate() {
    for (auto& e : graph_) {
        AudioVoice& v = *e.voice;
        // The end is exclusive: with slots 0-2 and 2-4, only the second clip is inside at time 2.
        const bool inside = time_ >= e.clip.start && time_ < e.clip.End();
        if (!inside || state_ == TimelineState::Stopped) {
            if (v.State() != VoiceState::Stopped) v.Stop();
            e.started = false;
            continue;
        }
        if (!e.started) {
            // Set even when the length check below skips the clip, so an ended clip is not tried
            // again on the next update.
            e.started = true;
            double local = time_ - e.clip.start;
            const double length = e.clip.clip->Length();
            // A clip of length 2 looping from 10 is 3.5 in at time 13.5, which wraps to 1.5.
            if (e.clip.loop && length > 0.0) local = std::fmod(local, length);
            if (local >= length) continue;  // a non-looping clip shorter than its slot has ended
            v.Play();
            v.SetTime(static_cast<float>(local));
        }
        if (state_ == TimelineState::Paused)
            v.Pause();
        else
            v.UnPause();
    }
}

void TimelinePlayer::Play() {
    if (state_ == TimelineState::Paused) {
        Resume();
        return;
    }
    if (state_ == TimelineState::Playing) return;
    Build();
    state_ = TimelineState::Playing;
    Evaluate();
}

void TimelinePlayer::Pause() {
    if (state_ != TimelineState::Playing) return;
    state_ = TimelineState::Paused;
    Evaluate();
}

void TimelinePlayer::Resume() {
    if (state_ != TimelineState::Paused) return;
    state_ = TimelineState::Playing;
    Evaluate();
}

void TimelinePlayer::Stop() {
    const bool wasRunning = state_ != TimelineState::Stopped;
    for (auto& e : graph_)
        e.voice->Stop();
    graph_.clear();
    state_ = TimelineState::Stopped;
    time_ = 0.0;
    // Raised last, so a handler sees a stopped player at time 0 and can call Play again.
    if (wasRunning) OnStopped.Raise();
}

void TimelinePlayer::SetTime(double seconds) {
    // Without a timeline the range is 0 to 0, so any seek lands on 0.
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(0.0, Duration())) : 0.0;
    // A seek restarts sounding clips at their new place.
    Restart();
    Evaluate();
}

void TimelinePlayer::RebuildGraph() {
    if (state_ == TimelineState::Stopped) return;
    Build();
    Evaluate();
}

void TimelinePlayer::Update(double deltaSeconds) {
    if (state_ != TimelineState::Playing || !std::isfinite(deltaSeconds) || deltaSeconds <= 0.0) return;
    time_ += deltaSeconds;
    const double duration = Duration();
    if (time_ >= duration) {
        switch (wrapMode_) {
            case DirectorWrapMode::None:
                Stop();
                return;
            case DirectorWrapMode::Hold:
                time_ = duration;
                break;
            case DirectorWrapMode::Loop:
                // Keeps the overshoot: 4.1 in a timeline of 4 goes on from 0.1. A zero duration is
                // kept away from fmod, which would give NaN.
                time_ = duration > 0.0 ? std::fmod(time_, duration) : 0.0;
                Restart();
                break;
        }
    }
    Evaluate();
}

void TimelinePlayer::Restart() {
    for (auto& e : graph_) {
        e.voice->Stop();
        e.started = false;
    }
}

int TimelinePlayer::PlayingClipCount() const {
    int n = 0;
    for (const auto& e : graph_)
        if (e.voice->IsPlaying()) ++n;
    return n;
}

}  // namespace engine
