/*
 * Drives the frames and the component lifecycle of one Application. Step first works out the
 * frame's times from the clock, then runs phases that call only the components in the phase lists.
 * UpdateLiveness decides on Awake, OnEnable and OnDisable and queues newcomers for ProcessStarts;
 * a component enters the lists through Register once its Start has run. Leaving a list only blanks
 * the slot, and MarkForDestroy only queues the object, and Step settles both near its end. Hooks
 * can change what is being walked, so the loops go by index or recheck a Ref.
 */
#include "engine/runtime/Application.h"

#include <algorithm>
#include <cassert>
#include <csignal>
#include <thread>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/MainThread.h"

namespace engine {
namespace {
Application* g_current = nullptr;
std::atomic<bool> g_signalQuit{false};

constexpr int kPhaseFixed = 0;
constexpr int kPhaseUpdate = 1;
constexpr int kPhaseLate = 2;
constexpr std::uint32_t kPhaseHooks[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};

// Only sets the flag, since hooks cannot run safely inside a signal handler; the next Step
// consumes it.
extern "C" void OnQuitSignal(int) {
    g_signalQuit.store(true);
}
}  // namespace

Application::Application(ApplicationConfig config) : config_(config) {
    if (config_.realClock) {
        clock_ = std::make_unique<RealClock>();
    } else {
        auto manual = std::make_unique<ManualClock>(config_.frameStep);
        // The raw pointer is taken before the move; the clock stays at the same heap address, so
        // it remains valid as long as clock_ holds it.
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    }
    previous_ = g_current;
    // Set before the scheduler and the scenes are built, so Current() already answers during their
    // construction.
    g_current = this;
    MainThread::MarkMainThread();
    scheduler_ = std::make_unique<detail::Scheduler>(*this);
    scenes_ = std::make_unique<SceneManager>();
}

// g_current points here until the last line, so hooks, callbacks and destructors run by this
// teardown still reach this Application through Current().
Application::~Application() {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnShutdown();
    scheduler_->StopAll();
    scenes_->DestroyEverything();
    detail::Scheduler::DestroyLiveTaskFrames();
    // A callback may add another (a reset that touches a fresh singleton); run until none is left.
    while (!shutdownCallbacks_.empty()) {
        // Moved out and popped before the call, because a callback that adds another changes the
        // vector.
        auto fn = std::move(shutdownCallbacks_.back());
        shutdownCallbacks_.pop_back();
        if (fn) fn();
    }
    MainThread::Clear();
    scenes_.reset();
    // From here GetSystem no longer writes to the cache, so a lookup made while a system is
    // destroyed leaves no pointer behind.
    systemsClosing_ = true;
    systemCache_.clear();
    systems_.clear();
    scheduler_.reset();
    g_current = previous_;
}

std::size_t Application::NextSystemKey() {
    // Keys count up for the whole process, so a system type has the same cache index in every
    // Application.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

Application* Application::Current() {
    return g_current;
}

void Application::InstallSignalHandlers() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    // Past a file-size limit a write fails (EFBIG) and the save reports it, instead of the
    // default action of this signal killing the game mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
}

void Application::RequestQuitFromSignal() {
    g_signalQuit.store(true);
}

void Application::Step() {
    if (quitting_) return;
    if (g_signalQuit.exchange(false)) {
        Pause(true);
        Quit();
        return;
    }
    inFrame_ = true;
    clock_->BeginFrame();
    const double now = clock_->Now();
    const double realDelta = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    TimeState& t = time_;
    t.frameCount++;
    t.realtimeSinceStartup = now;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    // The cap applies after scaling: 0.5 real seconds at timeScale 2 with a maximum of 0.1 give
    // 0.1, not 0.2. Unscaled time is not capped.
    t.deltaTime =
        t.timeScale > 0.0f ? std::min(static_cast<float>(realDelta) * t.timeScale, t.maximumDeltaTime) : 0.0f;
    t.deltaTime = std::max(t.deltaTime, 0.0f);
    t.time += t.deltaTime;

    // Systems are walked by index: one may be installed from inside another's hook (first use).
    // 1. input
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnFrameStart();

    // 2. fixed steps
    if (t.fixedDeltaTime > 0.0f && t.deltaTime > 0.0f) {
        t.fixedAccumulator += t.deltaTime;
        const double step = t.fixedDeltaTime;
        int guard = 0;
        // With a step of 0.02, an accumulator of 0.05 runs two steps and carries 0.01 into the
        // next frame. The 1e-7 lets a sum that rounding left just short of a step still count,
        // which can take the remainder slightly below zero, hence the clamp after the loop. At
        // most 1000 steps run per frame; time left over stays in the accumulator.
        while (t.fixedAccumulator + 1e-7 >= step && guard++ < 1000) {
            t.fixedAccumulator -= step;
            t.inFixedStep = true;
            // Inside the loop, so a component enabled during one fixed step gets its Start, and
            // then FixedUpdate, in the next step of the same frame.
            ProcessStarts();
            RunPhase(kPhaseFixed);
            for (std::size_t i = 0; i < systems_.size(); ++i)
                systems_[i]->OnFixedStep(t.fixedDeltaTime);
            t.fixedTime += step;
            t.inFixedStep = false;
        }
        if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;
    }

    // 3. start and update
    ProcessStarts();
    RunPhase(kPhaseUpdate);

    // 4. routines and task continuations
    scheduler_->ProcessFrameWaits();
    MainThread::Drain();

    // 5. animation and late update
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnAnimate(t.deltaTime);
    RunPhase(kPhaseLate);

    // 6. render
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnRender();

    // 7. end of frame
    scheduler_->ProcessEndOfFrame();
    ProcessDestroys();
    // After the destroys, so slots they blank are closed in the same frame, and outside RunPhase,
    // which relies on slots staying put.
    CompactPhases();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnFrameEnd();
    inFrame_ = false;
}

void Application::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitting_; ++i)
        Step();
}

void Application::Run() {
    while (!quitting_) {
        const double start = clock_->Now();
        Step();
        if (config_.realClock && targetFrameRate_ > 0) {
            // At a target of 50 the budget is 0.02 s, so a frame that took 0.015 sleeps about
            // 0.005. A target of zero or less, such as the initial -1, runs unpaced.
            const double budget = 1.0 / targetFrameRate_;
            const double spent = clock_->Now() - start;
            if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
        }
    }
}

void Application::Pause(bool paused) {
    paused_ = paused;
    Broadcast(kHookPause, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Application::Focus(bool focused) {
    focused_ = focused;
    Broadcast(kHookFocus, [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Application::Quit() {
    if (quitting_) return;
    Broadcast(kHookQuit, [](Component* c) { c->OnApplicationQuit(); });
    quitting_ = true;
}

namespace {
void CollectHook(GameObject* g, std::uint32_t hook, std::vector<Ref<Component>>& out) {
    // An inactive object cuts off its whole subtree.
    if (!g->ActiveInHierarchy()) return;
    for (const auto& c : g->Components())
        if ((c->Hooks() & hook) && c->IsActiveAndEnabled()) out.emplace_back(c.get());
    for (const auto& child : g->Children())
        CollectHook(child.get(), hook, out);
}
}  // namespace

void Application::Broadcast(std::uint32_t hook, const std::function<void(Component*)>& fn) {
    // Targets are collected before the first call, so a callback may change the hierarchy. Each
    // one is checked again before its turn, as an earlier callback may have destroyed or disabled
    // it.
    std::vector<Ref<Component>> targets;
    for (Scene* s : scenes_->AllScenes())
        for (GameObject* root : s->GetRootGameObjects())
            CollectHook(root, hook, targets);
    for (auto& r : targets)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) fn(c);
}

// ---- lifecycle ------------------------------------------------------------------------------

void Application::UpdateLiveness(Component* c) {
    if (c->destroyed_) return;
    GameObject* go = c->gameObject_;
    if (!go->ActiveInHierarchy()) {
        if (c->live_) {
            c->live_ = false;
            Unregister(c);
            c->OnDisable();
        }
        // Runs even if the component was not live: an inactive object stops its routines, while
        // clearing only the enabled flag, handled at the end, leaves them running.
        if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) mb->StopAllCoroutines();
        return;
    }
    // Awake runs once, when the object is first found active, even if the component itself is
    // disabled.
    if (!c->awoken_) {
        c->awoken_ = true;
        Ref<Component> guard(c);
        c->Awake();
        if (!guard || c->destroyed_) return;
        if (!go->ActiveInHierarchy()) return;  // Awake deactivated the object; that path handled it
    }
    const bool want = c->enabled_;
    if (want && !c->live_) {
        c->live_ = true;
        Ref<Component> guard(c);
        c->OnEnable();
        // OnEnable may have destroyed or disabled the component; going on would queue or register
        // one that is no longer live.
        if (!guard || c->destroyed_ || !c->live_) return;
        // The first time, registration waits for Start, so no phase hook comes before it. A
        // component that has already started goes straight back into the lists.
        if (!c->started_) {
            if (!c->startQueued_) {
                c->startQueued_ = true;
                pendingStart_.emplace_back(c);
            }
        } else {
            Register(c);
        }
    } else if (!want && c->live_) {
        c->live_ = false;
        Unregister(c);
        c->OnDisable();
    }
}

void Application::Disable(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    Unregister(c);
    c->OnDisable();
}

// Components come before children, so a parent's hooks run first. Sizes are read again on each
// turn because hooks may add entries, and the guard ends the walk if a hook destroyed this object.
void Application::RefreshTree(GameObject* root) {
    Ref<GameObject> guard(root);
    for (std::size_t i = 0; i < root->components_.size(); ++i) {
        UpdateLiveness(root->components_[i].get());
        if (!guard) return;
    }
    for (std::size_t i = 0; i < root->children_.size(); ++i) {
        RefreshTree(root->children_[i].get());
        if (!guard) return;
    }
}

void Application::ProcessStarts() {
    int rounds = 0;
    // A Start may enable further components; they form the next batch and start in this same call.
    // After 64 rounds the rest wait for the next call, so a chain that keeps spawning cannot hang
    // the frame.
    while (!pendingStart_.empty() && rounds++ < 64) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& r : batch) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared before the checks, so a component disabled ahead of its Start can be queued
            // again when it is next enabled.
            c->startQueued_ = false;
            if (c->destroyed_ || !c->live_ || c->started_) continue;
            c->started_ = true;
            c->Start();
            if (r.Get() && c->live_ && !c->destroyed_) Register(c);
        }
    }
}

void Application::Register(Component* c) {
    for (int p = 0; p < 3; ++p) {
        // A slot of 0 or more means already listed, so registering twice adds no second entry.
        if (!(c->hooks_ & kPhaseHooks[p]) || c->phaseSlot_[p] >= 0) continue;
        c->phaseSlot_[p] = static_cast<int>(phases_[p].size());
        phases_[p].push_back(c);
    }
}

void Application::Unregister(Component* c) {
    for (int p = 0; p < 3; ++p) {
        int slot = c->phaseSlot_[p];
        if (slot < 0) continue;
        // Blanked rather than erased: erasing would shift later entries under a running RunPhase
        // and make their stored slots wrong.
        phases_[p][slot] = nullptr;
        c->phaseSlot_[p] = -1;
        ++holes_[p];
    }
}

void Application::CompactPhases() {
    for (int p = 0; p < 3; ++p) {
        if (holes_[p] == 0) continue;
        auto& list = phases_[p];
        std::size_t w = 0;
        // Closes the gaps and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from
        // 2 to 1.
        for (std::size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->phaseSlot_[p] = static_cast<int>(w);
            ++w;
        }
        list.resize(w);
        holes_[p] = 0;
    }
}

void Application::RunPhase(int phase) {
    auto& list = phases_[phase];
    // Components registered during the walk land past this count and are first called the next
    // time the phase runs.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c) continue;
        switch (phase) {
            case kPhaseFixed:
                c->FixedUpdate();
                break;
            case kPhaseUpdate:
                c->Update();
                break;
            case kPhaseLate:
                c->LateUpdate();
                break;
        }
    }
}

std::size_t Application::PhaseCount(int phase) const {
    std::size_t n = 0;
    for (Component* c : phases_[phase])
        if (c) ++n;
    return n;
}

void Application::MarkForDestroy(Object* object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // The deadline is in scaled game time: a delay of 1 at time 2 falls due at the end of the
        // first frame whose time reaches 3, and a timeScale of 0 holds it off.
        timedDestroy_.push_back({Ref<Object>(object), time_.time + delaySeconds});
        return;
    }
    pendingDestroy_.emplace_back(object);
}

void Application::ProcessDestroys() {
    for (std::size_t i = 0; i < timedDestroy_.size();) {
        if (!timedDestroy_[i].object) {
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
        } else if (time_.time >= timedDestroy_[i].at) {
            pendingDestroy_.push_back(timedDestroy_[i].object);
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    int rounds = 0;
    // Destroying an object may mark others; they are taken in further rounds of this call, up to
    // 64, and any remainder waits for the next frame.
    while (!pendingDestroy_.empty() && rounds++ < 64) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& r : batch)
            if (Object* o = r.Get()) o->DestroyNow();
    }
}

}  // namespace engine
