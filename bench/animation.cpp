// Cost of the animation step: many running tweens, animators playing a clip, a busy particle
// system.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"

namespace {
void BM_Tweens(benchmark::State& state) {
    engine::Application app;
    const int count = static_cast<int>(state.range(0));
    // Sized once up front because the lambdas below hold references to its elements; growing it
    // later would leave the tweens with dangling references.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (float& v : values)
        engine::Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    // One step before the loop keeps first-frame work out of the timing; the other two benchmarks
    // do the same.
    app.Step();
    for (auto _ : state)
        app.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Tweens)->Arg(5000);

void BM_Animators(benchmark::State& state) {
    engine::Application app;
    auto clip = std::make_shared<engine::AnimationClip>("Sway");
    clip->loop = true;
    // The curves address a child by name, so "Part" here must match the child created under each
    // animated object below.
    for (const char* axis : {"localPosition.x", "localPosition.y", "localEulerAngles.z"})
        clip->SetCurve("Part", "Transform", axis, engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Sway", clip);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("a");
        engine::GameObject::Create("Part", go->GetTransform());
        go->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    }
    app.Step();
    for (auto _ : state)
        app.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Animators)->Arg(500);

void BM_Particles(benchmark::State& state) {
    engine::Application app;
    auto* go = engine::GameObject::Create("fx");
    // Kept inactive while it is configured, so the system first becomes active with its final
    // settings and with its burst already in place.
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.maxParticles = static_cast<int>(state.range(0));
    // A lifetime of a million seconds keeps particles from expiring during the run, so the load
    // stays steady.
    ps->main.startLifetime = 1e6f;
    ps->main.gravityModifier = 1.0f;
    // Reads maxParticles back, so that must be set first: with 5000, one burst at time 0 asks for
    // all 5000.
    ps->emission.bursts = {engine::ParticleSystemBurst(0.0f, ps->main.maxParticles)};
    ps->collision.enabled = true;
    ps->collision.AddPlane(engine::Vector3(0, -5, 0), engine::Vector3(0, 1, 0));
    go->SetActive(true);
    app.Step();
    for (auto _ : state)
        app.Step();
    // Counts the particles alive after the loop, not the number asked for.
    state.SetItemsProcessed(state.iterations() * ps->particleCount());
}
BENCHMARK(BM_Particles)->Arg(5000);
}  // namespace
BENCHMARK_MAIN();
