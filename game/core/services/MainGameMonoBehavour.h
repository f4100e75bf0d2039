#pragma once
// Update relay: raises the engine's frame, physics-step, late-frame, pause and quit
// notifications as events, so plain singletons (which are not scene components) can react.
#include "engine/base/Event.h"
#include "game/core/singletons/SingletonMonoBehaviourAutoCreate.h"

namespace Quorvin {

class MainGameMonoBehavour : public SingletonMonoBehaviourAutoCreate<MainGameMonoBehavour> {
public:
    engine::Event<> UpdateEvent;
    engine::Event<> FixedUpdateEvent;
    engine::Event<> LateUpdateEvent;
    // true when the application goes to the background, false when it comes back.
    engine::Event<bool> ApplicationPauseEvent;
    engine::Event<> ApplicationQuitEvent;

    void Update() override { UpdateEvent.Raise(); }
    void FixedUpdate() override { FixedUpdateEvent.Raise(); }
    void LateUpdate() override { LateUpdateEvent.Raise(); }
    void OnApplicationPause(bool paused) override { ApplicationPauseEvent.Raise(paused); }
    void OnApplicationQuit() override { ApplicationQuitEvent.Raise(); }
};

}  // namespace Quorvin
