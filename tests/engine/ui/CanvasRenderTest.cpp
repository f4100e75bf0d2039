// Canvases among the 3D scene on the offscreen renderer: a world-space bar tested against a
// cube's depth, particles drawn over a popup by sorting order, a popup showing a render-texture
// preview, and a camera canvas under an overlay canvas. Each picture is written to the build
// folder's test output (canvas-*.png) for a person to look at. Skipped where no OpenGL context can be made.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"
#include "support/TestOutput.h"

namespace {

using namespace engine;
namespace ui = engine::ui;

constexpr int kW = 540, kH = 960;
constexpr int kUiLayer = 5, kPreviewLayer = 8;

::testing::AssertionResult Near(glm::u8vec4 p, int r, int g, int b, int tol = 10) {
    if (std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(p.r) << "," << int(p.g) << "," << int(p.b)
                                         << " is not near " << r << "," << g << "," << b;
}

class CanvasRender : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        RenderSettings::Reset();
        RenderDeviceOptions o;
        o.mode = RenderMode::Offscreen;
        o.width = kW;
        o.height = kH;
        o.noFallback = true;
        render = &render::Install(app, o);
        if (render->Mode() != RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
        ui::UISystem::Install(app);
    }
    void TearDown() override {
        Screen::Reset();
        RenderSettings::Reset();
    }

    Image Capture(const std::string& png) {
        Image picture;
        render->CaptureNextFrame([&](const Image& img) { picture = img; });
        app.Step();
        EXPECT_TRUE(picture.WritePng(test::OutputFile(png)));
        return picture;
    }
    static glm::u8vec4 At(const Image& img, Vector2 p) {
        return img.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    static Camera* MakeCamera(const char* name, Vector3 at, Color background, int mask = ~0) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform()->SetPosition(at);
        auto* c = g->AddComponent<Camera>();
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(background);
        c->SetCullingMask(mask);
        return c;
    }
    static GameObject* MakeCube(const char* name, Vector3 at, Color color, float size = 1.0f, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->GetTransform()->SetPosition(at);
        g->GetTransform()->SetLocalScale(Vector3(size));
        g->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Shared(PrimitiveType::Cube));
        auto m = std::make_shared<Material>(ShaderKind::Unlit);
        m->SetColor(color);
        g->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
        return g;
    }
    static ui::Canvas* MakeCanvas(const char* name, ui::RenderMode mode, Camera* camera = nullptr,
                                  int order = 0) {
        GameObject* g = ui::CreateUIObject(name);
        g->SetLayer(kUiLayer);
        auto* c = g->AddComponent<ui::Canvas>();
        c->SetRenderMode(mode);
        c->SetWorldCamera(camera);
        c->SetSortingOrder(order);
        if (mode != ui::RenderMode::WorldSpace) g->AddComponent<ui::CanvasScaler>();  // 540 x 960: scale 0.5
        return c;
    }
    static ui::RectTransform* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* rt = static_cast<ui::RectTransform*>(ui::CreateUIObject(name, parent)->GetTransform());
        rt->GetGameObject()->SetLayer(kUiLayer);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static ui::Image* Panel(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color) {
        auto* img = Rect(name, parent, pos, size)->GetGameObject()->AddComponent<ui::Image>();
        img->SetColor(color);
        return img;
    }

    Application app;
    RenderSystem* render = nullptr;
};

// A health bar on a world-space canvas above a cube: drawn over the cube behind it, hidden by
// the cube once the cube stands in front of it.
TEST_F(CanvasRender, WorldBarIsTestedAgainstTheCubesDepth) {
    Camera* cam = MakeCamera("MainCamera", Vector3(0, 0, -6), Color::black);
    GameObject* cube = MakeCube("fighter", Vector3(0, 0, 0), Color::red, 1.5f);
    ui::Canvas* bar = MakeCanvas("HealthBar", ui::RenderMode::WorldSpace, cam);
    auto* rt = bar->GetRectTransform();
    rt->SetSizeDelta(Vector2(120, 24));
    rt->SetLocalScale(Vector3(0.01f));
    rt->SetPosition(Vector3(0, 0.55f, -0.8f));  // in front of the cube's face, over its top edge
    Panel("back", rt, Vector2(0), Vector2(120, 24), Color(0.1f, 0.1f, 0.1f, 1));
    ui::Image* fill = Panel("fill", rt, Vector2(-15, 0), Vector2(90, 18), Color::green);
    auto* label =
        Rect("label", rt, Vector2(0, 30), Vector2(120, 36))->GetGameObject()->AddComponent<ui::Text>();
    label->SetFontSize(28);
    label->SetColor(Color::white);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetText("Brawler");

    const Vector2 onFill = Vector2(cam->WorldToScreenPoint(fill->GetRectTransform()->Position()));
    const Vector2 onCube = Vector2(cam->WorldToScreenPoint(Vector3(0, -0.3f, 0)));
    Image picture = Capture("canvas-world-bar.png");
    ASSERT_FALSE(picture.Empty());
    EXPECT_TRUE(Near(At(picture, onFill), 0, 255, 0)) << "the bar shows over the cube behind it";
    EXPECT_TRUE(Near(At(picture, onCube), 255, 0, 0));
    int ink = 0;  // the label's white glyphs above the bar
    const Vector2 labelAt = Vector2(cam->WorldToScreenPoint(label->GetRectTransform()->Position()));
    for (int y = -12; y < 12; ++y)
        for (int x = -50; x < 50; ++x)
            if (Near(At(picture, labelAt + Vector2(x, y)), 255, 255, 255, 40)) ++ink;
    EXPECT_GT(ink, 40);

    cube->GetTransform()->SetPosition(Vector3(0, 0.5f, -2.5f));  // now between camera and bar
    picture = Capture("canvas-world-bar-hidden.png");
    EXPECT_TRUE(Near(At(picture, onFill), 255, 0, 0)) << "the cube in front hides the bar";
}

// A burst of coins over a popup on the UI camera's canvas: a higher sorting order draws it on
// top; nested under the popup's canvas it draws after the popup's graphics.
TEST_F(CanvasRender, ParticleBurstIsDrawnOverAPopup) {
    Camera* uiCamera = MakeCamera("UICamera", Vector3(0, 0, -10), Color(0.2f, 0.2f, 0.2f, 1));
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(4.8f);  // 100 pixels per unit
    ui::Canvas* canvas = MakeCanvas("PopupCanvas", ui::RenderMode::ScreenSpaceCamera, uiCamera, 10);
    canvas->SetPlaneDistance(5.0f);
    ui::Image* popup = Panel("popup", canvas->GetRectTransform(), Vector2(0), Vector2(800, 600), Color::blue);

    const auto burst = [&](const char* name, Transform* parent, int order) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        go->SetLayer(kUiLayer);
        // Behind the popup's plane: only the order puts it on top.
        go->GetTransform()->SetPosition(Vector3(0, 0, 2));
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.loop = false;
        ps->main.startLifetime = 5.0f;
        ps->main.startSpeed = 0.0f;
        ps->main.startSize = 0.6f;
        ps->main.startColor = Color(1, 0.85f, 0, 1);
        ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {ParticleSystemBurst(0.0f, 12)};
        ps->shape.enabled = false;  // all from the centre
        ps->useAutoRandomSeed = false;
        go->AddComponent<ParticleSystemRenderer>()->SetSortingOrder(order);
        go->SetActive(true);
        return go;
    };
    GameObject* coins = burst("coins", nullptr, 11);
    Image picture = Capture("canvas-particles-over-popup.png");
    ASSERT_FALSE(picture.Empty());
    const Vector2 centre(kW / 2.0f, kH / 2.0f);
    EXPECT_TRUE(Near(At(picture, centre), 255, 217, 0)) << "coins over the popup";
    EXPECT_TRUE(Near(At(picture, centre + Vector2(180, 0)), 0, 0, 255)) << "the popup beside the burst";

    coins->GetComponent<ParticleSystemRenderer>()->SetSortingOrder(9);
    picture = Capture("canvas-particles-under-popup.png");
    EXPECT_TRUE(Near(At(picture, centre), 0, 0, 255)) << "a lower order puts the coins under the popup";

    Object::Destroy(coins);
    burst("nested", popup->GetRectTransform(), -50);  // its own order only ranks it inside the canvas
    app.Step();
    picture = Capture("canvas-particles-nested.png");
    EXPECT_TRUE(Near(At(picture, centre), 255, 217, 0)) << "nested under the canvas: after its graphics";
}

// Coins nested under an overlay top bar fly in its screen pixels, over the bar and over an
// overlay canvas of a lower order, under one of a higher order.
TEST_F(CanvasRender, ParticlesNestedUnderAnOverlayCanvasDrawInItsOrder) {
    MakeCamera("MainCamera", Vector3(0, 0, -6), Color::black);
    ui::Canvas* topBar = MakeCanvas("TopBar", ui::RenderMode::ScreenSpaceOverlay, nullptr, 5);
    ui::Image* bar =
        Panel("bar", topBar->GetRectTransform(), Vector2(0, 800), Vector2(1000, 200), Color::blue);
    ui::Canvas* below = MakeCanvas("Below", ui::RenderMode::ScreenSpaceOverlay, nullptr, 0);
    Panel("under", below->GetRectTransform(), Vector2(-200, 800), Vector2(200, 200), Color::red);
    ui::Canvas* above = MakeCanvas("Above", ui::RenderMode::ScreenSpaceOverlay, nullptr, 9);
    Panel("over", above->GetRectTransform(), Vector2(200, 800), Vector2(200, 200), Color::green);

    GameObject* go = GameObject::Create("coins", bar->GetRectTransform());
    go->SetActive(false);
    go->GetTransform()->SetPosition(bar->GetRectTransform()->Position());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 260.0f;  // screen pixels in the overlay's world
    ps->main.startColor = Color(1, 0.85f, 0, 1);
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {ParticleSystemBurst(0.0f, 1)};
    ps->shape.enabled = false;
    go->AddComponent<ParticleSystemRenderer>();
    go->SetActive(true);

    const Image picture = Capture("canvas-particles-overlay.png");
    ASSERT_FALSE(picture.Empty());
    const Vector2 barCentre(kW / 2.0f, kH / 2.0f + 400.0f);
    EXPECT_TRUE(Near(At(picture, barCentre), 255, 217, 0)) << "coins over their own bar";
    EXPECT_TRUE(Near(At(picture, barCentre + Vector2(-100, 0)), 255, 217, 0)) << "over a lower canvas";
    EXPECT_TRUE(Near(At(picture, barCentre + Vector2(100, 0)), 0, 255, 0)) << "under a higher canvas";
    EXPECT_TRUE(Near(At(picture, barCentre + Vector2(-240, 0)), 0, 0, 255)) << "the bar beyond the coin";
}

// A popup on an overlay canvas shows what a preview camera draws into a render texture: its own
// clear colour, only its own layer, nothing of the 3D camera's scene.
TEST_F(CanvasRender, PopupShowsARenderTexturePreview) {
    MakeCamera("MainCamera", Vector3(0, 0, -6), Color::black, ~(1 << kPreviewLayer));
    MakeCube("arena", Vector3(0, 0, 0), Color::blue, 2.0f);
    // The preview stage far away, on its own layer; a blue cube beside it on the default layer
    // must not appear in the preview.
    Camera* preview =
        MakeCamera("PreviewCamera", Vector3(100, 0, -4), Color(0, 0.4f, 0, 1), 1 << kPreviewLayer);
    auto texture = std::make_shared<RenderTexture>(256, 256, 24);
    preview->SetTargetTexture(texture);
    MakeCube("character", Vector3(100, 0, 0), Color::red, 1.0f, kPreviewLayer);
    MakeCube("stranger", Vector3(101.2f, 0, 0), Color::blue, 0.8f);

    ui::Canvas* canvas = MakeCanvas("PopupCanvas", ui::RenderMode::ScreenSpaceOverlay);
    Panel("popup", canvas->GetRectTransform(), Vector2(0), Vector2(700, 700), Color(0.8f, 0.8f, 0.8f, 1));
    auto* raw = Rect("preview", canvas->GetRectTransform(), Vector2(0), Vector2(512, 512))
                    ->GetGameObject()
                    ->AddComponent<ui::RawImage>();
    raw->SetTexture(texture);

    const Image picture = Capture("canvas-render-texture-preview.png");
    ASSERT_FALSE(picture.Empty());
    const Vector2 centre(kW / 2.0f, kH / 2.0f);
    // The preview covers 256 x 256 pixels at the centre (512 canvas units at scale 0.5).
    EXPECT_TRUE(Near(At(picture, centre), 255, 0, 0)) << "the previewed character";
    EXPECT_TRUE(Near(At(picture, centre + Vector2(-110, 110)), 0, 102, 0)) << "the preview's clear colour";
    // Where the stranger would be, seen by the preview camera: 1.2 units right at distance 4.
    const Vector3 strangerInPreview = preview->WorldToViewportPoint(Vector3(101.2f, 0, 0));
    const Vector2 strangerOnScreen = centre + (Vector2(strangerInPreview) - Vector2(0.5f)) * 256.0f;
    EXPECT_TRUE(Near(At(picture, strangerOnScreen), 0, 102, 0)) << "the preview sees only its own layer";
    EXPECT_TRUE(Near(At(picture, centre + Vector2(160, 0)), 204, 204, 204)) << "the popup's frame";
    EXPECT_TRUE(Near(At(picture, Vector2(10, 10)), 0, 0, 0)) << "the main camera's clear colour";
    EXPECT_EQ(render->Stats().targetViews, 1);
    EXPECT_TRUE(texture->IsCreated());

    // Released, it is made again for the next frame it is drawn into.
    const int made = texture->GpuCreations();
    texture->Release();
    const Image again = Capture("canvas-render-texture-again.png");
    EXPECT_TRUE(Near(At(again, centre), 255, 0, 0));
    EXPECT_EQ(texture->GpuCreations(), made + 1);
}

// A camera canvas is drawn in its camera's pass (a cube in front of its plane covers it) and an
// overlay canvas over everything, whatever their sorting orders.
TEST_F(CanvasRender, CameraCanvasIsDrawnUnderAnOverlayCanvas) {
    Camera* uiCamera = MakeCamera("UICamera", Vector3(0, 0, -10), Color::black);
    ui::Canvas* cameraCanvas = MakeCanvas("CameraCanvas", ui::RenderMode::ScreenSpaceCamera, uiCamera, 50);
    cameraCanvas->SetPlaneDistance(8.0f);
    Panel("red", cameraCanvas->GetRectTransform(), Vector2(0), Vector2(800, 800), Color::red);
    ui::Canvas* overlay = MakeCanvas("OverlayCanvas", ui::RenderMode::ScreenSpaceOverlay, nullptr, -50);
    Panel("green", overlay->GetRectTransform(), Vector2(0), Vector2(300, 300), Color::green);
    MakeCube("blocker", Vector3(0.8f, 0, -6), Color::blue, 0.5f);  // between the camera and the plane

    const Image picture = Capture("canvas-camera-under-overlay.png");
    ASSERT_FALSE(picture.Empty());
    const Vector2 centre(kW / 2.0f, kH / 2.0f);
    EXPECT_TRUE(Near(At(picture, centre), 0, 255, 0)) << "the overlay on top";
    EXPECT_TRUE(Near(At(picture, centre + Vector2(-120, 120)), 255, 0, 0)) << "the camera canvas around it";
    EXPECT_TRUE(Near(At(picture, Vector2(uiCamera->WorldToScreenPoint(Vector3(0.8f, 0, -6)))), 0, 0, 255))
        << "the cube in front of the camera canvas covers it";
    EXPECT_TRUE(Near(At(picture, centre + Vector2(0, 250)), 0, 0, 0)) << "outside the panel";
    // The camera's conversions find the panel where it is drawn.
    const auto* panel = cameraCanvas->GetRectTransform()->GetChild(0);
    EXPECT_NEAR(uiCamera->WorldToScreenPoint(panel->Position()).x, centre.x, 0.5f);
}

}  // namespace
