#pragma once
// Clocks the frame loop reads real time from. The manual clock moves only when told (tests,
// headless runs); the real clock follows the steady system clock.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made.
    virtual double Now() const = 0;
    // Called once at the start of every frame; the manual clock advances there.
    virtual void BeginFrame() {}
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double frameStep = 1.0 / 60.0) : frameStep_(frameStep) {}
    double Now() const override { return now_; }
    void BeginFrame() override { now_ += frameStep_; }
    // Moves real time on within a frame (a long frame, a stall).
    void Advance(double seconds) { now_ += seconds; }
    void SetFrameStep(double seconds) { frameStep_ = seconds; }
    double FrameStep() const { return frameStep_; }

private:
    double now_ = 0.0;
    double frameStep_;
};

}  // namespace engine
