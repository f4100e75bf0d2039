#pragma once
// The audio engine system of an Application: owns the run's AudioDevice, moves it on once a
// frame (frame start, real time, so sound ignores the time scale) and counts the enabled
// AudioListener components (nothing is heard while there are none).
//
// AudioSource, AudioListener and PlayableDirector find it through the current Application. With
// none installed they fall back to a silent device whose time does not move, and say so once.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Null);
    explicit AudioSystem(AudioDevicePtr device);
    ~AudioSystem() override;

    // Makes AudioSource, AudioListener and PlayableDirector known to templates and scenes by class
    // name (making an audio system does it; calling it again does nothing).
    static void RegisterComponents();

    // The current Application's audio system, or null.
    static AudioSystem* Current();
    // The current system's device, or the silent fallback.
    static AudioDevice& CurrentDevice();
    static AudioDevicePtr CurrentDevicePtr();

    AudioDevice& Device() { return *device_; }
    const AudioDevicePtr& DevicePtr() const { return device_; }

    void AddListener();
    void RemoveListener();
    int ListenerCount() const { return listeners_; }

    void OnFrameStart() override;
    void OnShutdown() override;

private:
    AudioDevicePtr device_;
    int listeners_ = 0;
};

}  // namespace engine
