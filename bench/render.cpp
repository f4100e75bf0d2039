// Frame cost of the offscreen renderer with 5,000 cubes: as one instanced batch (a voxel body's
// way), as 5,000 separate mesh renderers (batched by the renderer), and as a moving batch whose
// matrices are rebuilt every frame. "CPU" is the main thread; "real" includes the software
// rasteriser's worker threads.
#include "engine/render/Render.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace engine;

namespace {

constexpr int kCubes = 5000;

struct Scene {
    Application app;
    RenderSystem* render = nullptr;
    GameObject* root = nullptr;
    RenderMode wanted;

    explicit Scene(RenderMode mode = RenderMode::Offscreen) : wanted(mode) {
        RenderDeviceOptions o;
        o.mode = mode;
        o.noFallback = true;
        render = &render::Install(app, o);
        render->SetCollectWithoutGraphics(true);
        GameObject* cam = GameObject::Create("MainCamera");
        cam->GetTransform()->SetPosition({0, 12, -22});
        cam->GetTransform()->LookAt({0, 0, 0});
        cam->AddComponent<Camera>()->SetFarClipPlane(200);
        GameObject::Create("sun")->AddComponent<Light>()->GetTransform()->SetEulerAngles({50, -30, 0});
        root = GameObject::Create("cubes");
    }
    bool Ok() const { return render->Mode() == wanted; }
};

Vector3 GridPosition(int i) {
    return {(i % 50) * 0.3f - 7.5f, (i / 2500) * 0.3f, ((i / 50) % 50) * 0.3f - 7.5f};
}
Color GridColour(int i) {
    return {(i % 7) / 7.0f, (i % 11) / 11.0f, (i % 13) / 13.0f, 1.0f};
}

void Report(benchmark::State& state, const Scene& s) {
    state.counters["drawCalls"] = s.render->Stats().drawCalls;
    state.counters["instances"] = s.render->Stats().instances;
}

void BM_Frame_InstancedCubes5000(benchmark::State& state) {
    Scene s;
    if (!s.Ok()) return state.SkipWithError("no offscreen OpenGL on this machine");
    auto* cubes = s.root->AddComponent<InstancedCubes>();
    cubes->Reserve(kCubes);
    for (int i = 0; i < kCubes; ++i)
        cubes->Add(GridPosition(i), GridColour(i), Vector3(0.28f));
    s.app.Step();
    for (auto _ : state)
        s.app.Step();
    Report(state, s);
}
BENCHMARK(BM_Frame_InstancedCubes5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Frame_InstancedCubes5000_Moving(benchmark::State& state) {
    Scene s;
    if (!s.Ok()) return state.SkipWithError("no offscreen OpenGL on this machine");
    auto* cubes = s.root->AddComponent<InstancedCubes>();
    for (int i = 0; i < kCubes; ++i)
        cubes->Add(GridPosition(i), GridColour(i), Vector3(0.28f));
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        s.root->GetTransform()->SetEulerAngles({0, angle, 0});
        s.app.Step();
    }
    Report(state, s);
}
BENCHMARK(BM_Frame_InstancedCubes5000_Moving)->Unit(benchmark::kMillisecond)->UseRealTime();

void AddMeshRendererCubes(Scene& s) {
    const auto& mesh = MeshPrimitives::Shared(PrimitiveType::Cube);
    for (int i = 0; i < kCubes; ++i) {
        GameObject* g = GameObject::Create("voxel", s.root->GetTransform());
        g->GetTransform()->SetLocalPosition(GridPosition(i));
        g->GetTransform()->SetLocalScale(Vector3(0.28f));
        g->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto m = std::make_shared<Material>(ShaderKind::Lit);
        m->SetColor(GridColour(i));
        g->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
    }
}

void BM_Frame_MeshRendererCubes5000(benchmark::State& state) {
    Scene s;
    if (!s.Ok()) return state.SkipWithError("no offscreen OpenGL on this machine");
    AddMeshRendererCubes(s);
    s.app.Step();
    for (auto _ : state)
        s.app.Step();
    Report(state, s);
}
BENCHMARK(BM_Frame_MeshRendererCubes5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's own share of the frame above: gathering 5,000 renderers with no GL behind it.
void BM_Gather_MeshRendererCubes5000(benchmark::State& state) {
    Scene s(RenderMode::Headless);
    AddMeshRendererCubes(s);
    for (auto _ : state)
        s.app.Step();
    state.counters["items"] = static_cast<double>(s.render->LastScene().items.size());
}
BENCHMARK(BM_Gather_MeshRendererCubes5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
