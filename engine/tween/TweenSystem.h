#pragma once
// Drives the tweens of one application: once per frame in the animation step (before the
// animators and the late update), scaled tweens by the scaled frame time and real-time tweens
// by the real frame time, so real-time ones go on at time scale 0.
//
// Installed on first use of the tween API; an application may install it up front
// (TweenSystem::Install) to fix its place among the other animation-step systems.
#include "engine/runtime/EngineSystem.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {

class Application;

class TweenSystem final : public EngineSystem {
public:
    void OnAnimate(float dt) override;
    void OnShutdown() override;

    detail::TweenManager& Manager() { return manager_; }

    // The application's tween system, added when missing.
    static TweenSystem& Install(Application& app);
    // The current application's (installing it); asserts there is an application.
    static TweenSystem& Current();

private:
    detail::TweenManager manager_;
};

}  // namespace engine
