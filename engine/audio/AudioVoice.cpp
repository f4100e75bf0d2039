/*
 * Keeps the state of one main clip and its one-shots and sends changes to back-end sources.
 * Positions are counted here, in Advance, from the time step and pitch, and are not read back from
 * the back end. Each playback has a source of its own: the main one lasts as long as the voice,
 * while a one-shot's is destroyed when the shot ends, on Stop or with the voice.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioVoice::AudioVoice(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {
    main_.source = Backend().CreateSource();
}

// device_ is still held while this body runs, so the sources can be handed back.
AudioVoice::~AudioVoice() {
    Backend().DestroySource(main_.source);
    for (auto& shot : oneShots_)
        Backend().DestroySource(shot.source);
}

detail::AudioBackend& AudioVoice::Backend() const {
    return device_->Backend();
}

float AudioVoice::Gain(float volumeScale) const {
    if (mute_) return 0.0f;
    const float groupGain = group_ ? group_->EffectiveGain() : 1.0f;
    // Volume 0.5, a one-shot scale of 0.8 and a group gain of 0.5 give 0.2.
    return volume_ * volumeScale * groupGain;
}

void AudioVoice::PushGain(Playback& p, bool force) {
    const float gain = Gain(p.volumeScale);
    // Skips the back end when nothing changed. pushedGain starts at -1, which no computed gain can
    // equal, so the first push gets through.
    if (!force && gain == p.pushedGain) return;
    p.pushedGain = gain;
    Backend().SetGain(p.source, gain);
}

void AudioVoice::SetClip(AudioClipPtr clip) {
    if (clip == main_.clip) return;
    if (state_ != VoiceState::Stopped) Backend().Stop(main_.source);
    state_ = VoiceState::Stopped;
    main_.time = 0.0f;
    main_.clip = std::move(clip);
}

void AudioVoice::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    PushGain(main_, false);
    for (auto& shot : oneShots_)
        PushGain(shot, false);
}

void AudioVoice::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 4.0f);
    Backend().SetPitch(main_.source, pitch_);
    for (auto& shot : oneShots_)
        Backend().SetPitch(shot.source, pitch_);
}

void AudioVoice::SetLoop(bool loop) {
    loop_ = loop;
    Backend().SetLoop(main_.source, loop);
}

void AudioVoice::SetMute(bool mute) {
    mute_ = mute;
    PushGain(main_, false);
    for (auto& shot : oneShots_)
        PushGain(shot, false);
}

void AudioVoice::SetOutputGroup(AudioMixerGroupPtr group) {
    group_ = std::move(group);
    PushGain(main_, false);
    for (auto& shot : oneShots_)
        PushGain(shot, false);
}

void AudioVoice::Play() {
    if (!main_.clip) return;
    main_.time = 0.0f;
    state_ = VoiceState::Playing;
    // Gain and pitch are sent before Start, so the sound begins with the current settings.
    PushGain(main_, true);
    Backend().SetPitch(main_.source, pitch_);
    Backend().Start(main_.source, main_.clip, 0.0f, loop_);
}

void AudioVoice::Stop() {
    if (state_ != VoiceState::Stopped) Backend().Stop(main_.source);
    state_ = VoiceState::Stopped;
    main_.time = 0.0f;
    for (auto& shot : oneShots_)
        Backend().DestroySource(shot.source);
    oneShots_.clear();
    oneShotsPaused_ = false;
}

void AudioVoice::Pause() {
    if (state_ == VoiceState::Playing) {
        state_ = VoiceState::Paused;
        Backend().Pause(main_.source);
    }
    // One-shots have their own paused flag because they can be running while the main clip is
    // stopped.
    if (!oneShots_.empty() && !oneShotsPaused_) {
        oneShotsPaused_ = true;
        for (auto& shot : oneShots_)
            Backend().Pause(shot.source);
    }
}

void AudioVoice::UnPause() {
    if (state_ == VoiceState::Paused) {
        state_ = VoiceState::Playing;
        Backend().Resume(main_.source);
    }
    if (oneShotsPaused_) {
        oneShotsPaused_ = false;
        for (auto& shot : oneShots_)
            Backend().Resume(shot.source);
    }
}

void AudioVoice::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) return;
    Playback shot;
    shot.source = Backend().CreateSource();
    shot.clip = std::move(clip);
    // Has no upper limit, so a one-shot can be louder than the voice's own volume.
    shot.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    PushGain(shot, true);
    Backend().SetPitch(shot.source, pitch_);
    Backend().Start(shot.source, shot.clip, 0.0f, false);
    // A shot fired while the others are held is held too, and goes on with them at UnPause.
    if (oneShotsPaused_) Backend().Pause(shot.source);
    oneShots_.push_back(std::move(shot));
}

bool AudioVoice::IsPlaying() const {
    return state_ == VoiceState::Playing || (!oneShots_.empty() && !oneShotsPaused_);
}

void AudioVoice::SetTime(float seconds) {
    if (!main_.clip) return;
    const float length = main_.clip->Length();
    // clamp needs its upper bound to be no lower than its lower one, hence the max with 0.
    main_.time = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, std::max(0.0f, length));
    if (state_ != VoiceState::Stopped) Backend().SetOffset(main_.source, main_.time);
}

void AudioVoice::Advance(float dt) {
    // Checked even when stopped, as a mixer group's volume can change without the voice being
    // told.
    PushGain(main_, false);
    if (state_ == VoiceState::Playing && main_.clip) {
        const float length = main_.clip->Length();
        main_.time += dt * pitch_;
        if (main_.time >= length) {
            if (loop_ && length > 0.0f) {
                // Keeps the overshoot: with a 2 s clip, 1.9 + 0.2 goes to 0.1. The source is not
                // restarted, since it was given the loop flag itself.
                main_.time = std::fmod(main_.time, length);
            } else {
                state_ = VoiceState::Stopped;
                main_.time = 0.0f;
                Backend().Stop(main_.source);
            }
        }
    }
    if (oneShotsPaused_) return;
    // erase returns the next element, so the iterator moves on by hand only when the shot stays.
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        it->time += dt * pitch_;
        if (it->time >= it->clip->Length()) {
            Backend().DestroySource(it->source);
            it = oneShots_.erase(it);
        } else {
            PushGain(*it, false);
            ++it;
        }
    }
}

}  // namespace engine
