#pragma once
// One sound emitter: a clip with volume, pitch and loop, playing, paused or stopped, plus any
// one-shots fired through it. The logical state lives here and is mirrored to the device's back
// end, so it reads the same on a null device.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/detail/AudioBackend.h"

namespace engine {

class AudioDevice;

enum class VoiceState { Stopped, Playing, Paused };

class AudioVoice {
public:
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Changing the clip stops the main playback (one-shots go on).
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return main_.clip; }

    void SetVolume(float volume);  // 0..1
    float Volume() const { return volume_; }
    void SetPitch(float pitch);  // 0..4 (the top of a rising pitch combo); 0 holds the sound in place
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    // The mixer group this voice is heard through; null means straight to the listener.
    void SetOutputGroup(AudioMixerGroupPtr group);
    const AudioMixerGroupPtr& OutputGroup() const { return group_; }

    // Starts the clip from the beginning (also when paused or already playing). Without a clip it
    // does nothing.
    void Play();
    // Stops the clip and every one-shot; the time goes back to 0.
    void Stop();
    // Pause holds the clip and one-shots where they are; UnPause goes on from there. Either does
    // nothing when there is nothing to hold or resume.
    void Pause();
    void UnPause();
    // Fires `clip` once over whatever plays, at Volume() × volumeScale, without changing the main clip.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    VoiceState State() const { return state_; }
    // True while the main clip or any one-shot plays (not while paused).
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == VoiceState::Paused; }
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Position of the main clip in seconds.
    float Time() const { return main_.time; }
    void SetTime(float seconds);

    // Gain handed to the back end for the main clip: volume × mute × mixer groups.
    float EffectiveGain() const { return Gain(1.0f); }

private:
    friend class AudioDevice;
    explicit AudioVoice(std::shared_ptr<AudioDevice> device);

    struct Playback {
        detail::BackendSource source = 0;
        AudioClipPtr clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        float pushedGain = -1.0f;
    };

    float Gain(float volumeScale) const;
    void PushGain(Playback& p, bool force);
    void Advance(float dt);
    detail::AudioBackend& Backend() const;

    std::shared_ptr<AudioDevice> device_;
    Playback main_;
    std::vector<Playback> oneShots_;
    AudioMixerGroupPtr group_;
    VoiceState state_ = VoiceState::Stopped;
    bool oneShotsPaused_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
};

using AudioVoicePtr = std::shared_ptr<AudioVoice>;

}  // namespace engine
