/*
 * Ties one voice to a component's life: the voice comes from the current device at construction,
 * may start on enable, and is stopped on disable, on destroy and in the destructor. Clip, volume,
 * pitch, loop, mute and mixer group are held by the voice, and only the play-on-awake flag is kept
 * here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/data/Archive.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

namespace engine {

// The voice is made at once, so settings can be given before the component is awake.
AudioSource::AudioSource() : voice_(AudioSystem::CurrentDevice().CreateVoice()) {}

AudioSource::~AudioSource() {
    voice_->Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    voice_->SetClip(std::move(clip));
}

// `what` completes the warning text, so callers pass a verb phrase such as "play a one-shot".
bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warningf("AudioSource '{}': cannot {} while disabled or inactive", Name(), what);
    return false;
}

void AudioSource::Play() {
    if (CanPlay("play")) voice_->Play();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (CanPlay("play a one-shot")) voice_->PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && voice_->Clip()) voice_->Play();
}

void AudioSource::OnDisable() {
    voice_->Stop();
}

void AudioSource::OnDestroy() {
    voice_->Stop();
}

}  // namespace engine

namespace engine {

void AudioSource::Serialize(Archive& ar) {
    // The settings live in the voice.
    AudioClipPtr clip = Clip();
    AudioMixerGroupPtr output = OutputAudioMixerGroup();
    ar.Field("_clip", clip, AudioClipPtr());
    ar.Field("_outputAudioMixerGroup", output, AudioMixerGroupPtr());
    float volume = Volume(), pitch = Pitch();
    bool loop = Loop(), mute = Mute();
    ar.Field("_volume", volume, 1.0f);
    ar.Field("_pitch", pitch, 1.0f);
    ar.Field("_loop", loop, false);
    ar.Field("_mute", mute, false);
    ar.Field("_playOnAwake", playOnAwake_, true);
    // Writing out leaves the voice untouched. When reading, values go through the setters and so
    // get their limits: a stored pitch of 9 becomes 4.
    if (ar.IsReading()) {
        if (clip != Clip()) SetClip(std::move(clip));
        if (output != OutputAudioMixerGroup()) SetOutputAudioMixerGroup(std::move(output));
        SetVolume(volume);
        SetPitch(pitch);
        SetLoop(loop);
        SetMute(mute);
    }
}

}  // namespace engine
