#pragma once
// The ears of the scene, normally on the camera. While at least one listener is enabled sound is
// heard; the listener volume scales everything.
#include "engine/object/Component.h"

namespace engine {
class Archive;
}

namespace engine {

class AudioListener final : public Behaviour {
public:
    void Serialize(engine::Archive&) {}  // no fields of its own
    // Master volume of everything heard, 0..1 (the current application's device).
    static void SetVolume(float volume);
    static float Volume();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted_ = false;
};

}  // namespace engine
