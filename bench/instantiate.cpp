// Copying a live tree of engine components: 2,000 objects with render, physics, particle and UI
// components and references between them (joints to bodies, buttons to images).
#include <benchmark/benchmark.h>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"

namespace {

constexpr int kUnits = 250;
// Kept by hand in step with BuildLevel: 1 unit + 3 parts + Sparks + Label + Text + Icon = 8. Only
// the counters read it, so adding an object there without raising this skews the reported rate,
// not the work done.
constexpr int kObjectsPerUnit = 8;  // the unit, three parts, effects, a label with its text and icon

engine::GameObject* BuildLevel() {
    using namespace engine;
    // One material and one mesh serve all 750 parts.
    auto material = std::make_shared<Material>(ShaderKind::Lit, "Unit");
    auto mesh = MeshPrimitives::Shared(PrimitiveType::Cube);
    GameObject* level = GameObject::Create("Level");
    for (int u = 0; u < kUnits; ++u) {
        GameObject* unit = GameObject::Create("Unit", level->GetTransform());
        // Rows of 16 along x, 3 apart; the integer division picks the row, so unit 17 lands at x =
        // 3, z = 3.
        unit->GetTransform()->SetLocalPosition({float(u % 16) * 3.0f, 0.0f, float(u / 16) * 3.0f});
        auto* body = unit->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        unit->AddComponent<BoxCollider>();
        for (int p = 0; p < 3; ++p) {
            GameObject* part = GameObject::Create("Part", unit->GetTransform());
            part->GetTransform()->SetLocalPosition({0.0f, 1.0f + p, 0.0f});
            part->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
            part->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
            part->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        }
        GameObject* fx = GameObject::Create("Sparks", unit->GetTransform());
        auto* sparks = fx->AddComponent<ParticleSystem>();
        sparks->main.playOnAwake = false;
        // The plane is the parent unit's transform, so this reference crosses from one object of
        // the tree to another.
        sparks->collision.AddPlane(unit->GetTransform());
        fx->AddComponent<ParticleSystemRenderer>();
        GameObject* label = ui::CreateUIObject("Label", unit->GetTransform());
        label->AddComponent<ui::Canvas>()->SetRenderMode(ui::RenderMode::WorldSpace);
        auto* back = label->AddComponent<ui::Image>();
        label->AddComponent<ui::Button>()->SetTargetGraphic(back);
        ui::CreateUIObject("Text", label->GetTransform())->AddComponent<ui::Text>()->SetText("Unit");
        ui::CreateUIObject("Icon", label->GetTransform())->AddComponent<ui::Image>()->SetFillAmount(0.5f);
    }
    return level;
}

void BM_InstantiateMixedLiveTree(benchmark::State& state) {
    engine::Application app;
    engine::RegisterEngineComponents();
    engine::GameObject* level = BuildLevel();
    // The source tree goes through one frame before timing starts.
    app.RunFrames(1);
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(level);
        benchmark::DoNotOptimize(copy);
        // Teardown is left out of the timing. The copy goes at once because no frame runs inside
        // the loop, and without this each pass would add another 2,001 objects to the scene.
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = 1 + kUnits * kObjectsPerUnit;
    // The rate flag multiplies by the iteration count and divides by the elapsed time: 100 copies
    // in one second report 200,100 objects/s.
    state.counters["objects/s"] =
        benchmark::Counter(1 + kUnits * kObjectsPerUnit, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InstantiateMixedLiveTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
