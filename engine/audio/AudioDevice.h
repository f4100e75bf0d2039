#pragma once
// Audio output for the run. The device owns the sound back end (OpenAL Soft, or the null back end
// in headless runs, in tests and when no output opens) and the listener, and hands out voices.
// Voices and the listener keep the logical state themselves, so a null device answers exactly
// what a real one would: which voices play, at what time, at what gain.
//
// Update() is called once a frame with the real (unscaled) frame time: sound does not follow the
// game's time scale.
#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

namespace detail {
class AudioBackend;
}

enum class AudioOutput {
    Auto,    // OpenAL when a device opens, otherwise null
    OpenAL,  // OpenAL; still falls back to null (with a warning) when no device opens
    Null,
};

class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    static std::shared_ptr<AudioDevice> Open(AudioOutput output = AudioOutput::Auto);
    // A device over a given back end (tests use a recording one).
    static std::shared_ptr<AudioDevice> WithBackend(std::shared_ptr<detail::AudioBackend> backend);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsNull() const;
    const char* BackendName() const;

    // A new stopped voice with no clip. The voice keeps the device alive.
    std::shared_ptr<AudioVoice> CreateVoice();

    // Advances every live voice by `unscaledDeltaSeconds` (ended clips stop, one-shots are dropped)
    // and pushes changed gains (mixer volumes) to the back end.
    void Update(float unscaledDeltaSeconds);

    // The listener. While no listener is enabled nothing is heard (voices still run).
    void SetListenerEnabled(bool enabled);
    bool ListenerEnabled() const { return listenerEnabled_; }
    // Master volume of everything heard, 0..1.
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }
    float ListenerGain() const { return listenerEnabled_ ? listenerVolume_ : 0.0f; }

    // Live voices, oldest first (for tests and debug views).
    std::vector<std::shared_ptr<AudioVoice>> Voices() const;
    // Voices currently playing (main clip or a one-shot).
    std::vector<std::shared_ptr<AudioVoice>> PlayingVoices() const;

    detail::AudioBackend& Backend() { return *backend_; }

private:
    explicit AudioDevice(std::shared_ptr<detail::AudioBackend> backend);
    void PushListenerGain();

    std::shared_ptr<detail::AudioBackend> backend_;
    mutable std::vector<std::weak_ptr<AudioVoice>> voices_;
    bool listenerEnabled_ = true;
    float listenerVolume_ = 1.0f;
};

using AudioDevicePtr = std::shared_ptr<AudioDevice>;

}  // namespace engine
