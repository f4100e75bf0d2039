#pragma once
// A sound emitter on a game object: one clip with volume, pitch and loop, optional one-shots,
// heard through an optional mixer group. It plays on enable when `playOnAwake` is set, stops
// when disabled and is released when destroyed. Its logical state (playing, time) is the same on
// the null device as on a real one.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/object/Component.h"

namespace engine {
class Archive;
}

namespace engine {

class AudioSource final : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    AudioSource();
    ~AudioSource() override;

    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return voice_->Clip(); }
    void SetVolume(float volume) { voice_->SetVolume(volume); }
    float Volume() const { return voice_->Volume(); }
    void SetPitch(float pitch) { voice_->SetPitch(pitch); }
    float Pitch() const { return voice_->Pitch(); }
    void SetLoop(bool loop) { voice_->SetLoop(loop); }
    bool Loop() const { return voice_->Loop(); }
    void SetMute(bool mute) { voice_->SetMute(mute); }
    bool Mute() const { return voice_->Mute(); }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { voice_->SetOutputGroup(std::move(group)); }
    const AudioMixerGroupPtr& OutputAudioMixerGroup() const { return voice_->OutputGroup(); }

    // Play and PlayOneShot need the source active and enabled (a warning otherwise).
    void Play();
    void Stop() { voice_->Stop(); }
    void Pause() { voice_->Pause(); }
    void UnPause() { voice_->UnPause(); }
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    bool IsPlaying() const { return voice_->IsPlaying(); }
    bool IsPaused() const { return voice_->IsPaused(); }
    float Time() const { return voice_->Time(); }
    void SetTime(float seconds) { voice_->SetTime(seconds); }

    const AudioVoice& Voice() const { return *voice_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay(const char* what) const;

    AudioVoicePtr voice_;
    bool playOnAwake_ = true;
};

}  // namespace engine
