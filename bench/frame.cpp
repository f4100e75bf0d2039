// Cost of the frame loop itself: an empty frame, and a frame with many update hooks.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"

namespace {
class Spinner : public engine::MonoBehaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += 0.01f; }
};
class Idle : public engine::MonoBehaviour {};

void BM_EmptyFrame(benchmark::State& state) {
    engine::Application app;
    for (auto _ : state) app.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdateHooks(benchmark::State& state) {
    engine::Application app;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdateHooks)->Arg(10000);

// Components without hooks must cost nothing per frame.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Idle>();
    app.Step();
    for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWithIdleComponents);
}  // namespace

BENCHMARK_MAIN();
