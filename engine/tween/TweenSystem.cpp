/*
 * Connects the tween manager to the application's frame, passing it scaled and unscaled frame time
 * and clearing it at shutdown; Install returns a system already present, so repeated calls share
 * one manager.
 */
#include "engine/tween/TweenSystem.h"

#include <cassert>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace engine {

void TweenSystem::OnAnimate(float dt) {
    manager_.Update(dt, Time::UnscaledDeltaTime());
}

void TweenSystem::OnShutdown() {
    manager_.Clear();
}

TweenSystem& TweenSystem::Install(Application& app) {
    if (auto* s = app.GetSystem<TweenSystem>()) return *s;
    return app.AddSystem<TweenSystem>();
}

TweenSystem& TweenSystem::Current() {
    Application* app = Application::Current();
    assert(app && "tweens need an Application");
    return Install(*app);
}

}  // namespace engine
