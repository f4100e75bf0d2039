#pragma once
// Engine systems (input, physics, animation, rendering, audio) hook into fixed points of the
// frame. They are owned by the Application and run in the order they were added.
namespace engine {

class Application;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Frame step 1: read input for this frame.
    virtual void OnFrameStart() {}
    // Frame step 2, once per fixed step, after that step's FixedUpdate hooks.
    virtual void OnFixedStep(float /*dt*/) {}
    // Frame step 5, before the LateUpdate hooks (animators).
    virtual void OnAnimate(float /*dt*/) {}
    // Frame step 6.
    virtual void OnRender() {}
    // Frame step 7, after end-of-frame waits and deferred destruction.
    virtual void OnFrameEnd() {}
    // The Application is going away; objects are still alive.
    virtual void OnShutdown() {}
};

}  // namespace engine
