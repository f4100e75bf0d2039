// Frame cost of the offscreen renderer with 5,000 cubes: as one instanced batch (a voxel body's
// way), as 5,000 separate mesh renderers (batched by the renderer), and as a moving batch whose
// matrices are rebuilt every frame. Then the user interface in the 3D world: 20 world-space
// health bars with nameplates over 20 fighters (against the same scene without bars), and one
// render-texture preview shown in a popup (against the popup without it). "CPU" is the main
// thread; "real" includes the software rasteriser's worker threads.
#include "engine/render/Render.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace engine;

namespace {

// GridPosition puts 2,500 cubes on a layer, so this count fills exactly two. The benchmark names
// carry the number as plain text and would not follow a change here.
constexpr int kCubes = 5000;

// The world each benchmark starts from, built anew on every call. The Application is the first
// member, so it exists before the constructor installs the renderer and creates objects, and it is
// destroyed last.
struct Scene {
    Application app;
    RenderSystem* render = nullptr;
    GameObject* root = nullptr;
    // Kept so that Ok can compare the mode asked for with the one the renderer really runs in.
    RenderMode wanted;

    explicit Scene(RenderMode mode = RenderMode::Offscreen) : wanted(mode) {
        RenderDeviceOptions o;
        o.mode = mode;
        o.noFallback = true;
        render = &render::Install(app, o);
        // The gather benchmark depends on this: it has no graphics, yet reads the item count from
        // LastScene.
        render->SetCollectWithoutGraphics(true);
        GameObject* cam = GameObject::Create("MainCamera");
        cam->GetTransform()->SetPosition({0, 12, -22});
        // Must follow SetPosition, because the direction to the origin is taken from where the
        // camera stands. The origin is about 25 units away, far inside the clip plane of 200.
        cam->GetTransform()->LookAt({0, 0, 0});
        cam->AddComponent<Camera>()->SetFarClipPlane(200);
        GameObject::Create("sun")->AddComponent<Light>()->GetTransform()->SetEulerAngles({50, -30, 0});
        root = GameObject::Create("cubes");
    }
    bool Ok() const { return render->Mode() == wanted; }
};

// Fills x first, then z, then y, in steps of 0.3; x and z run from -7.5 to 7.2. For i = 2537, x is
// 37 * 0.3 - 7.5 = 3.6, y is 0.3 (second layer) and z is -7.5 (row 50 wraps to 0). Cubes 0.28 wide
// leave gaps of 0.02.
Vector3 GridPosition(int i) {
    return {(i % 50) * 0.3f - 7.5f, (i / 2500) * 0.3f, ((i / 50) % 50) * 0.3f - 7.5f};
}
// The periods 7, 11 and 13 share no factor, so a colour first repeats after 1,001 cubes. No
// channel reaches 1: the highest are 6/7, 10/11 and 12/13.
Color GridColour(int i) {
    return {(i % 7) / 7.0f, (i % 11) / 11.0f, (i % 13) / 13.0f, 1.0f};
}

// Call after the timed loop while the scene is alive: the counters take the renderer's figures as
// they stand then, not an average over the iterations.
void Report(benchmark::State& state, const Scene& s) {
    state.counters["drawCalls"] = s.render->Stats().drawCalls;
    state.counters["instances"] = s.render->Stats().instances;
}

void BM_Frame_InstancedCubes5000(benchmark::State& state) {
    Scene s;
    // Leaves before the timed loop, so the run is reported as an error and yields no misleading
    // time.
    if (!s.Ok()) return state.SkipWithError("no offscreen OpenGL on this machine");
    auto* cubes = s.root->AddComponent<InstancedCubes>();
    cubes->Reserve(kCubes);
    for (int i = 0; i < kCubes; ++i)
        cubes->Add(GridPosition(i), GridColour(i), Vector3(0.28f));
    // One frame outside the timed loop, so that work done only on the first frame does not count.
    s.app.Step();
    for (auto _ : state)
        s.app.Step();
    Report(state, s);
}
// Wall time is what counts here, since CPU time covers the main thread alone and would miss the
// rasteriser's workers.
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
        // Turning the root one degree a frame moves the whole batch through a single transform;
        // the cubes themselves are added once and never touched again.
        s.root->GetTransform()->SetEulerAngles({0, angle, 0});
        s.app.Step();
    }
    Report(state, s);
}
BENCHMARK(BM_Frame_InstancedCubes5000_Moving)->Unit(benchmark::kMillisecond)->UseRealTime();

// Builds the same grid, colours and sizes as the instanced benchmarks, so a difference in time
// comes from the way the cubes are drawn.
void AddMeshRendererCubes(Scene& s) {
    const auto& mesh = MeshPrimitives::Shared(PrimitiveType::Cube);
    for (int i = 0; i < kCubes; ++i) {
        GameObject* g = GameObject::Create("voxel", s.root->GetTransform());
        g->GetTransform()->SetLocalPosition(GridPosition(i));
        g->GetTransform()->SetLocalScale(Vector3(0.28f));
        g->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        // Each cube gets its own material to hold its colour, while the mesh is shared by all. The
        // colour is set before the move, which leaves m empty.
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

// 20 fighters (a cube each); with bars, each carries a world-space canvas: a back, a fill and
// a name label, as the battle shows them.
void BM_Frame_WorldBars(benchmark::State& state) {
    Scene s;
    if (!s.Ok()) return state.SkipWithError("no offscreen OpenGL on this machine");
    ui::UISystem::Install(s.app);
    const bool bars = state.range(0) != 0;
    for (int i = 0; i < 20; ++i) {
        // Five to a row, 3 units apart: fighter 7 stands at x = 2 * 3 - 6 = 0, z = 1 * 3 - 4 = -1.
        const Vector3 at((i % 5) * 3.0f - 6.0f, 0.5f, (i / 5) * 3.0f - 4.0f);
        GameObject* fighter = GameObject::Create("fighter", s.root->GetTransform());
        fighter->GetTransform()->SetPosition(at);
        fighter->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Shared(PrimitiveType::Cube));
        fighter->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit));
        // The fighters are built either way, so the run without bars is a true baseline.
        if (!bars) continue;
        GameObject* barObject = ui::CreateUIObject("bar");
        auto* canvas = barObject->AddComponent<ui::Canvas>();
        canvas->SetRenderMode(ui::RenderMode::WorldSpace);
        auto* rt = canvas->GetRectTransform();
        rt->SetSizeDelta(Vector2(120, 20));
        // Scales canvas units to world units: 120 x 20 becomes 1.2 x 0.2.
        rt->SetLocalScale(Vector3(0.01f));
        rt->SetPosition(at + Vector3(0, 1.2f, 0));
        // The cast relies on CreateUIObject giving its objects a RectTransform. Capturing rt by
        // reference is fine as the lambda is used only within this pass of the loop.
        const auto child = [&](const char* name, Vector2 pos, Vector2 size) {
            auto* c = static_cast<ui::RectTransform*>(ui::CreateUIObject(name, rt)->GetTransform());
            c->SetAnchoredPosition(pos);
            c->SetSizeDelta(size);
            return c->GetGameObject();
        };
        child("back", Vector2(0), Vector2(120, 20))
            ->AddComponent<ui::Image>()
            ->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
        child("fill", Vector2(-10, 0), Vector2(96, 14))->AddComponent<ui::Image>()->SetColor(Color::green);
        auto* label = child("name", Vector2(0, 24), Vector2(160, 30))->AddComponent<ui::Text>();
        label->SetFontSize(24);
        label->SetText("Fighter " + std::to_string(i));
    }
    s.app.Step();
    for (auto _ : state)
        s.app.Step();
    Report(state, s);
    state.counters["canvases"] = static_cast<double>(s.render->LastScene().canvases.size());
}
// Registers two runs, bars:0 and bars:1; their difference is the cost of the bars.
BENCHMARK(BM_Frame_WorldBars)->Arg(0)->Arg(1)->ArgName("bars")->Unit(benchmark::kMillisecond)->UseRealTime();

// A popup on an overlay canvas; with the preview, a second camera draws a character (200 voxel
// cubes) into a 256 x 256 render texture that the popup shows.
void BM_Frame_RenderTexturePreview(benchmark::State& state) {
    Scene s;
    if (!s.Ok()) return state.SkipWithError("no offscreen OpenGL on this machine");
    ui::UISystem::Install(s.app);
    const bool preview = state.range(0) != 0;
    GameObject* canvasObject = ui::CreateUIObject("Popup");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvasObject->AddComponent<ui::CanvasScaler>();
    auto* frame = static_cast<ui::RectTransform*>(
        ui::CreateUIObject("frame", canvas->GetRectTransform())->GetTransform());
    frame->SetSizeDelta(Vector2(700, 700));
    frame->GetGameObject()->AddComponent<ui::Image>()->SetColor(Color(0.8f, 0.8f, 0.8f, 1));
    auto* shown = static_cast<ui::RectTransform*>(ui::CreateUIObject("preview", frame)->GetTransform());
    shown->SetSizeDelta(Vector2(512, 512));
    // Present in both runs, so the popup's layout stays the same and only the texture and what
    // draws it differ.
    auto* raw = shown->GetGameObject()->AddComponent<ui::RawImage>();
    if (preview) {
        constexpr int kPreviewLayer = 8;
        GameObject* camObject = GameObject::Create("PreviewCamera");
        camObject->GetTransform()->SetPosition({100, 1, -4});
        auto* cam = camObject->AddComponent<Camera>();
        // Bit 8 alone, a mask of 256, so this camera draws only the character's layer. It does not
        // restrict the main camera; for that the character stands 100 units aside, some 76 degrees
        // off that camera's axis.
        cam->SetCullingMask(1 << kPreviewLayer);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        auto texture = std::make_shared<RenderTexture>(256, 256, 24);
        cam->SetTargetTexture(texture);
        // The same texture the preview camera draws into, which ties the two together.
        raw->SetTexture(texture);
        GameObject* character = GameObject::Create("character");
        character->SetLayer(kPreviewLayer);
        character->GetTransform()->SetPosition({100, 0, 0});
        auto* cubes = character->AddComponent<InstancedCubes>();
        // A block of 5 x 5 x 8 cubes, y rising every 25: cube 137 lies at x = 0, y = 5 * 0.2 =
        // 1.0, z = 0.
        for (int i = 0; i < 200; ++i)
            cubes->Add(Vector3((i % 5) * 0.2f - 0.4f, (i / 25) * 0.2f, ((i / 5) % 5) * 0.2f - 0.4f),
                       GridColour(i), Vector3(0.18f));
    }
    s.app.Step();
    for (auto _ : state)
        s.app.Step();
    Report(state, s);
    state.counters["targetViews"] = s.render->Stats().targetViews;
}
BENCHMARK(BM_Frame_RenderTexturePreview)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("preview")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// Stays outside the unnamed namespace because it defines main, which has to be global to be the
// program's entry point.
BENCHMARK_MAIN();
