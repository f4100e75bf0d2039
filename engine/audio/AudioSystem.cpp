/*
 * Finds the audio device of the current application and drives it, moving it on at each frame
 * start and stopping its voices at shutdown. Components reach the device through static lookups,
 * which give a shared silent device when there is no system. The count of enabled listeners
 * decides whether the device's listener is on.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlayableDirector.h"

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace engine {
namespace {
// Opened on first need and then kept in the static, which is why the warning is not repeated.
AudioDevicePtr& Fallback() {
    static AudioDevicePtr device;
    if (!device) {
        Log::Warning(
            "Audio: no AudioSystem in this application; sounds are silent and their time stands still");
        device = AudioDevice::Open(AudioOutput::Null);
    }
    return device;
}
}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : AudioSystem(AudioDevice::Open(output)) {}

AudioSystem::AudioSystem(AudioDevicePtr device) : device_(std::move(device)) {
    RegisterComponents();
    device_->SetListenerEnabled(false);  // until an AudioListener is enabled
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    Application* app = Application::Current();
    return app ? app->GetSystem<AudioSystem>() : nullptr;
}

AudioDevice& AudioSystem::CurrentDevice() {
    return *CurrentDevicePtr();
}

AudioDevicePtr AudioSystem::CurrentDevicePtr() {
    if (AudioSystem* system = Current()) return system->device_;
    return Fallback();
}

void AudioSystem::AddListener() {
    // Only the step from 0 to 1 reaches the device; further listeners just raise the count.
    if (++listeners_ == 1) device_->SetListenerEnabled(true);
}

void AudioSystem::RemoveListener() {
    // With two listeners, removing one leaves sound on. A remove at 0 is ignored, so the count
    // cannot go negative.
    if (listeners_ > 0 && --listeners_ == 0) device_->SetListenerEnabled(false);
}

void AudioSystem::OnFrameStart() {
    const Application* app = Application::Current();
    device_->Update(app ? app->GetTime().unscaledDeltaTime : 0.0f);
}

void AudioSystem::OnShutdown() {
    for (const auto& voice : device_->Voices())
        voice->Stop();
}

}  // namespace engine

namespace engine {

void AudioSystem::RegisterComponents() {
    // A static's initializer runs once, so later calls register nothing.
    static const bool done = [] {
        ComponentRegistry::Register<AudioSource>();
        ComponentRegistry::Register<AudioListener>();
        ComponentRegistry::Register<PlayableDirector>();
        return true;
    }();
    (void)done;
}

}  // namespace engine
