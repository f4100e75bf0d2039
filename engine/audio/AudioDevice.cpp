/*
 * Picks a back end, hands out voices and moves them on once a frame. A voice holds its device
 * strongly, while the device keeps only weak references to voices, so there is no ownership cycle
 * and a voice lives as long as its user keeps it. The listener's switch and volume are combined
 * into one gain, pushed to the back end at creation and after each change.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/AudioBackend.h"
#include "engine/base/Log.h"

namespace engine {

AudioDevice::AudioDevice(std::shared_ptr<detail::AudioBackend> backend) : backend_(std::move(backend)) {}

AudioDevice::~AudioDevice() = default;

std::shared_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    std::shared_ptr<detail::AudioBackend> backend;
    if (output != AudioOutput::Null) {
        backend = detail::MakeOpenALAudioBackend();
        if (!backend) Log::Warning("Audio: playing silently (null device)");
    }
    // Reached both when Null was asked for and when OpenAL failed to open.
    if (!backend) backend = detail::MakeNullAudioBackend();
    return WithBackend(std::move(backend));
}

// The back end must not be null: it is used at once to set the starting gain.
std::shared_ptr<AudioDevice> AudioDevice::WithBackend(std::shared_ptr<detail::AudioBackend> backend) {
    std::shared_ptr<AudioDevice> device(new AudioDevice(std::move(backend)));
    device->PushListenerGain();
    return device;
}

bool AudioDevice::IsNull() const {
    return backend_->IsNull();
}
const char* AudioDevice::BackendName() const {
    return backend_->Name();
}

std::shared_ptr<AudioVoice> AudioDevice::CreateVoice() {
    // shared_from_this needs a device already owned by a shared_ptr, which the private constructor
    // and the factories ensure.
    std::shared_ptr<AudioVoice> voice(new AudioVoice(shared_from_this()));
    voices_.push_back(voice);
    return voice;
}

void AudioDevice::Update(float unscaledDeltaSeconds) {
    // NaN, infinite and negative times count as 0, so voices never run backwards.
    const float dt = std::isfinite(unscaledDeltaSeconds) ? std::max(0.0f, unscaledDeltaSeconds) : 0.0f;
    // Voices may be created or destroyed by nothing here, so a plain walk is safe; dead ones go.
    std::erase_if(voices_, [](const std::weak_ptr<AudioVoice>& w) { return w.expired(); });
    for (const auto& weak : voices_)
        if (auto voice = weak.lock()) voice->Advance(dt);
    backend_->Collect();
}

void AudioDevice::PushListenerGain() {
    backend_->SetListenerGain(ListenerGain());
}

// The volume is kept while disabled: at 0.5 the gain drops to 0 and returns to 0.5 when enabled
// again.
void AudioDevice::SetListenerEnabled(bool enabled) {
    listenerEnabled_ = enabled;
    PushListenerGain();
}

void AudioDevice::SetListenerVolume(float volume) {
    // NaN is tested first because clamp would let it through; 1.5 becomes 1.
    listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    PushListenerGain();
}

// The returned pointers are strong, so holding the list keeps its voices alive.
std::vector<std::shared_ptr<AudioVoice>> AudioDevice::Voices() const {
    std::vector<std::shared_ptr<AudioVoice>> out;
    for (const auto& weak : voices_)
        if (auto voice = weak.lock()) out.push_back(std::move(voice));
    return out;
}

std::vector<std::shared_ptr<AudioVoice>> AudioDevice::PlayingVoices() const {
    std::vector<std::shared_ptr<AudioVoice>> out;
    for (const auto& weak : voices_)
        if (auto voice = weak.lock(); voice && voice->IsPlaying()) out.push_back(std::move(voice));
    return out;
}

}  // namespace engine
