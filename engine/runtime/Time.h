#pragma once
// Frame time of the current Application. Scaled time follows the time scale (0 is legal: game
// time stops, nothing divides by it); unscaled and real time always run.
#include <cstdint>

namespace engine {

struct TimeState {
    double realtimeSinceStartup = 0.0;
    double unscaledTime = 0.0;
    double time = 0.0;  // scaled game time since start
    double fixedTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    float deltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

class Time {
public:
    // Inside a fixed step this is the fixed step, as physics code expects.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static double GameTime();
    static double UnscaledTime();
    static double FixedTime();
    // Reads the clock now (so it can move within a frame on the real clock).
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static bool InFixedTimeStep();
};

}  // namespace engine
