/*
 * Gives static access to the current Application's TimeState, so callers need no reference to it.
 * T() looks the Application up on each call and asserts that there is one, and the setters clamp
 * at zero before storing. RealtimeSinceStartup asks the clock instead of the stored state.
 */
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/Application.h"

namespace engine {
namespace {
TimeState& T() {
    Application* app = Application::Current();
    assert(app && "Time used with no Application");
    return app->GetTime();
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = T();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::TimeScale() { return T().timeScale; }
// A scale of -0.5 is stored as 0, which stops game time rather than reversing it.
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(0.0f, seconds); }
float Time::MaximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(0.0f, seconds); }
double Time::GameTime() { return T().time; }
double Time::UnscaledTime() { return T().unscaledTime; }
double Time::FixedTime() { return T().fixedTime; }
double Time::RealtimeSinceStartup() {
    Application* app = Application::Current();
    return app->GetClock().Now();
}
std::int64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
