/*
 * Passes the master volume to the current device and adds this component to the audio system's
 * listener count while it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    AudioSystem::CurrentDevice().SetListenerVolume(volume);
}
float AudioListener::Volume() {
    return AudioSystem::CurrentDevice().ListenerVolume();
}

void AudioListener::OnEnable() {
    if (AudioSystem* system = AudioSystem::Current(); system && !counted_) {
        system->AddListener();
        counted_ = true;
    }
}

void AudioListener::OnDisable() {
    // Takes back only a count that OnEnable made, so adds and removes stay paired.
    if (AudioSystem* system = AudioSystem::Current(); system && counted_) system->RemoveListener();
    counted_ = false;
}

}  // namespace engine
