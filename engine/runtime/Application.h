#pragma once
// The application: owns the scenes, the time, the scheduler of routines and tasks, and the
// engine systems, and runs frames in a fixed order:
//   1 input (systems' OnFrameStart)
//   2 fixed steps: for each step due, FixedUpdate hooks, then systems' OnFixedStep (physics)
//   3 Start hooks of new components, then Update hooks
//   4 resumed routines (frame, game-time, real-time waits) and task continuations
//   5 systems' OnAnimate, then LateUpdate hooks
//   6 systems' OnRender
//   7 end-of-frame waits, deferred destruction, systems' OnFrameEnd
// One Application is current at a time; tests make one per test.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/detail/Scheduler.h"

namespace engine {

class Component;
class GameObject;
class Object;

struct ApplicationConfig {
    // Real clock for a window; the manual clock (the default) for tests and headless runs.
    bool realClock = false;
    // Seconds the manual clock moves per frame.
    double frameStep = 1.0 / 60.0;
    bool headless = true;
};

class Application : public Trackable {
public:
    explicit Application(ApplicationConfig config = {});
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    void Step();
    void RunFrames(int frames);
    // Runs frames until Quit; with the real clock, paced to the target frame rate.
    void Run();

    // The platform's background/foreground, focus and quit notifications.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool IsQuitting() const { return quitting_; }
    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    // SIGINT / SIGTERM: the next frame start sends pause, then quit. SIGXFSZ is ignored, so a
    // file-size limit fails a save (logged) rather than killing the process.
    static void InstallSignalHandlers();
    static void RequestQuitFromSignal();

    const ApplicationConfig& Config() const { return config_; }
    bool IsHeadless() const { return config_.headless; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    SceneManager& Scenes() { return *scenes_; }
    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    Clock& GetClock() { return *clock_; }
    // Null with the real clock.
    ManualClock* GetManualClock() { return manualClock_; }
    detail::Scheduler& GetScheduler() { return *scheduler_; }

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        systemCache_.clear();  // a type found missing, or found in a base, may now be this one
        return ref;
    }
    // The first system that is a T. Lookups are remembered per type until the next AddSystem:
    // systems are looked up many times a frame (every physics query).
    template <typename T>
    T* GetSystem() const {
        static const std::size_t key = NextSystemKey();
        if (key < systemCache_.size() && systemCache_[key].known) return static_cast<T*>(systemCache_[key].system);
        T* found = nullptr;
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
        }
        if (!systemsClosing_) {
            if (key >= systemCache_.size()) systemCache_.resize(key + 1);
            systemCache_[key] = CachedSystem{true, found};
        }
        return found;
    }

    // Object lifecycle, used by GameObject and Component.
    void UpdateLiveness(Component* c);
    void RefreshTree(GameObject* root);
    // Runs OnDisable (if it was enabled) and takes the component out of the frame phases.
    void Disable(Component* c);
    void MarkForDestroy(Object* object, float delaySeconds);
    int NextInstanceId() { return ++lastInstanceId_; }
    // Visits every live component that overrides the hook, in scene order.
    void Broadcast(std::uint32_t hook, const std::function<void(Component*)>& fn);

    std::size_t PhaseCount(int phase) const;

    // Runs `fn` while this application is destroyed, after its objects, routines and tasks are
    // gone; the last one added runs first. State that belongs to one run (game singletons) resets
    // here, so the next Application starts clean.
    void AddShutdownCallback(std::function<void()> fn) { shutdownCallbacks_.push_back(std::move(fn)); }

private:
    void ProcessStarts();
    void RunPhase(int phase);
    void Register(Component* c);
    void Unregister(Component* c);
    void CompactPhases();
    void ProcessDestroys();

    ApplicationConfig config_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    TimeState time_;
    double lastNow_ = 0.0;
    std::unique_ptr<detail::Scheduler> scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    struct CachedSystem {
        bool known = false;
        void* system = nullptr;  // the T* GetSystem<T> found, or null
    };
    static std::size_t NextSystemKey();        // one per system type asked for
    mutable std::vector<CachedSystem> systemCache_;  // by that key
    bool systemsClosing_ = false;              // systems are being destroyed: nothing is remembered
    std::vector<std::function<void()>> shutdownCallbacks_;

    std::vector<Component*> phases_[3];
    int holes_[3] = {0, 0, 0};
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    struct TimedDestroy {
        Ref<Object> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroy_;

    Application* previous_ = nullptr;
    int lastInstanceId_ = 0;
    int targetFrameRate_ = -1;
    bool quitting_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool inFrame_ = false;
};

}  // namespace engine
