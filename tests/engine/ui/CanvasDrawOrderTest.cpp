// Where canvases, particles and render textures go in a frame, checked headless on what the
// render system hands the device: which view draws each canvas layer and in what order among
// the particle systems, and cameras that draw into textures shown by raw images.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/detail/DrawBatcher.h"
#include "engine/ui/RawImage.h"

namespace uitest {
namespace {

using engine::Color;
using engine::InstanceBatch;
using engine::ParticleSystem;
using engine::ParticleSystemBurst;
using engine::ParticleSystemRenderer;
using engine::RenderDeviceOptions;
using engine::RenderSystem;
using engine::RenderTexture;
using engine::RenderView;
using engine::render::detail::DrawBatcher;

constexpr int kUiLayer = 5;

class CanvasDrawOrderTest : public UITest {
protected:
    CanvasDrawOrderTest() {
        RenderDeviceOptions o;
        o.mode = engine::RenderMode::Headless;
        o.width = 1080;
        o.height = 1920;
        render = &engine::render::Install(app, o);
        render->SetCollectWithoutGraphics(true);
    }

    static ParticleSystemRenderer* MakeBurst(const std::string& name, Transform* parent, Vector3 at,
                                             int sortingOrder) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        go->SetLayer(kUiLayer);
        go->GetTransform()->SetPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.loop = false;
        ps->main.startSpeed = 0.0f;
        ps->main.startSize = 0.5f;
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {ParticleSystemBurst(0.0f, 5)};
        auto* r = go->AddComponent<ParticleSystemRenderer>();
        r->SetSortingOrder(sortingOrder);
        go->SetActive(true);
        return r;
    }

    static Camera* MakeCamera(const char* name, Vector3 at, int mask, float depth) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform()->SetPosition(at);
        auto* c = g->AddComponent<Camera>();
        c->SetCullingMask(mask);
        c->SetDepth(depth);
        return c;
    }

    Canvas* MakeCanvas(const char* name, RenderMode mode, Camera* camera, int order) {
        GameObject* g = CreateUIObject(name);
        g->SetLayer(kUiLayer);
        auto* c = g->AddComponent<Canvas>();
        c->SetRenderMode(mode);
        c->SetWorldCamera(camera);
        c->SetSortingOrder(order);
        g->AddComponent<CanvasScaler>();
        return c;
    }

    // What a view draws, in order: canvases by name, particle batches by object name.
    std::vector<std::string> DrawnIn(const RenderView& view) {
        const engine::RenderScene& scene = render->LastScene();
        DrawBatcher b;
        engine::RenderStats stats;
        b.Build(view, scene, stats);
        std::vector<std::string> out;
        for (const DrawBatcher::Group& g : b.Groups()) {
            if (g.canvas) {
                const auto index = static_cast<size_t>(g.canvas - scene.canvases.data());
                out.push_back(names.at(index));
                continue;
            }
            for (const InstanceBatch& batch : scene.batches)
                if (batch.material == g.material && batch.mesh == g.mesh &&
                    b.Instances()[g.first].model == batch.matrices[0])
                    out.push_back(static_cast<const GameObject*>(batch.source)->Name());
        }
        return out;
    }

    // Names of the scene's canvas draws, in the order the UI added them.
    void NameCanvases() {
        names.clear();
        for (const CanvasDrawList& list : app.GetSystem<UISystem>()->DrawLists())
            if (!list.commands.empty()) names.push_back(list.canvas->Name());
    }

    RenderSystem* render = nullptr;
    std::vector<std::string> names;
};

// The battle's set-up: a 3D camera, a UI camera with two camera canvases, and an overlay HUD.
// Particle systems take their place among the canvases by sorting order, or inside the canvas
// they are nested under; the overlay draws its own nested particles in screen pixels.
TEST_F(CanvasDrawOrderTest, ParticlesTakeTheirPlaceAmongCanvases) {
    Camera* world = MakeCamera("MainCamera", Vector3(0, 5, -20), ~(1 << kUiLayer), 0.0f);
    Camera* uiCamera = MakeCamera("UICamera", Vector3(0, 0, -10), 1 << kUiLayer, 1.0f);
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    canvasObject->SetName("PopupCanvas");
    canvasObject->SetLayer(kUiLayer);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera);
    MakeImage("popup", Root(), Vector2(0), Vector2(600, 400));
    Canvas* top = MakeCanvas("TopBarCanvas", RenderMode::ScreenSpaceCamera, uiCamera, 2);
    Image* bar = MakeImage("bar", top->GetRectTransform(), Vector2(0, 900), Vector2(1000, 100));
    Canvas* hud = MakeCanvas("HudCanvas", RenderMode::ScreenSpaceOverlay, nullptr, -5);
    Image* badge = MakeImage("badge", hud->GetRectTransform(), Vector2(0), Vector2(100, 100));

    MakeBurst("coins", nullptr, Vector3(0, 0, 0), 1);
    MakeBurst("barSparks", bar->GetRectTransform(), bar->GetRectTransform()->Position(), -100);
    MakeBurst("badgeStars", badge->GetRectTransform(), badge->GetRectTransform()->Position(), 0);
    app.Step();
    NameCanvases();

    const std::vector<std::string> ui = {"PopupCanvas", "coins", "TopBarCanvas", "barSparks"};
    EXPECT_EQ(DrawnIn(uiCamera->MakeRenderView()), ui);
    EXPECT_TRUE(DrawnIn(world->MakeRenderView()).empty()) << "the 3D camera sees no UI layer";
    const std::vector<std::string> overlay = {"HudCanvas", "badgeStars"};
    EXPECT_EQ(DrawnIn(RenderSystem::MakeOverlayView({1080, 1920})), overlay);

    // A higher order moves the free burst over the top bar; one that is lower than the popup's
    // puts it under everything.
    ParticleSystemRenderer* coins = GameObject::Find("coins")->GetComponent<ParticleSystemRenderer>();
    coins->SetSortingOrder(3);
    app.Step();
    NameCanvases();
    const std::vector<std::string> over = {"PopupCanvas", "TopBarCanvas", "barSparks", "coins"};
    EXPECT_EQ(DrawnIn(uiCamera->MakeRenderView()), over);
    coins->SetSortingOrder(-1);
    app.Step();
    NameCanvases();
    const std::vector<std::string> under = {"coins", "PopupCanvas", "TopBarCanvas", "barSparks"};
    EXPECT_EQ(DrawnIn(uiCamera->MakeRenderView()), under);
}

// A world-space canvas is drawn by every camera that sees its layer, placed by its distance.
TEST_F(CanvasDrawOrderTest, WorldCanvasesJoinEveryViewThatSeesThem) {
    canvas->SetEnabled(false);
    Camera* a = MakeCamera("MainCamera", Vector3(0, 0, -10), ~0, 0.0f);
    Camera* b = MakeCamera("Second", Vector3(0, 0, -10), ~(1 << kUiLayer), 1.0f);
    Canvas* bar = MakeCanvas("HealthBar", RenderMode::WorldSpace, a, 0);
    auto* rt = bar->GetRectTransform();
    rt->SetPosition(Vector3(0, 2, 0));
    rt->SetLocalScale(Vector3(0.01f));
    rt->SetSizeDelta(Vector2(100, 20));
    MakeImage("fill", rt, Vector2(0), Vector2(100, 20));
    app.Step();
    NameCanvases();
    const engine::RenderScene& scene = render->LastScene();
    ASSERT_EQ(scene.canvases.size(), 1u);
    EXPECT_FALSE(scene.canvases[0].order.overlay);
    EXPECT_EQ(scene.canvases[0].camera, nullptr);
    EXPECT_LT(glm::length(scene.canvases[0].center - Vector3(0, 2, 0)), 1e-4f);
    // World units: the 100 x 20 rect is one unit wide.
    float x0 = 1e9f, x1 = -1e9f;
    for (const engine::CanvasVertex& v : scene.canvasVertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
    }
    EXPECT_NEAR(x1 - x0, 1.0f, 1e-4f);
    EXPECT_EQ(DrawnIn(a->MakeRenderView()), std::vector<std::string>{"HealthBar"});
    EXPECT_TRUE(DrawnIn(b->MakeRenderView()).empty());
}

// A preview camera draws into a texture that a raw image shows; it goes before the screen
// cameras, converts in the texture's pixels, and the texture lives as long as an owner does.
TEST_F(CanvasDrawOrderTest, RenderTexturesAreDrawnFirstAndLiveWithTheirOwners) {
    Camera* screen = MakeCamera("MainCamera", Vector3(0, 0, -10), ~0, 0.0f);
    Camera* preview = MakeCamera("PreviewCamera", Vector3(100, 0, -5), 1 << 8, 5.0f);
    preview->SetClearFlags(engine::CameraClearFlags::SolidColor);
    preview->SetBackgroundColor(Color(0, 0.4f, 0, 1));
    auto texture = std::make_shared<RenderTexture>(256, 128, 16);
    std::weak_ptr<RenderTexture> watch = texture;
    preview->SetTargetTexture(texture);
    Image* frame = MakeImage("frame", Root(), Vector2(0), Vector2(300, 200));
    auto* raw = CreateUIObject("preview", frame->GetRectTransform())->AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetNativeSize();
    texture.reset();

    EXPECT_EQ(RenderSystem::CamerasInDrawOrder(), (std::vector<Camera*>{preview, screen}));
    ExpectNear2(Vector2(preview->PixelRect().width, preview->PixelRect().height), Vector2(256, 128));
    ExpectNear2(Vector2(preview->WorldToScreenPoint(Vector3(100, 0, 0))), Vector2(128, 64));
    ExpectNear2(raw->GetRectTransform()->SizeDelta(), Vector2(256, 128));
    EXPECT_FALSE(watch.lock()->IsCreated());
    app.Step();  // the null renderer draws nothing, but takes the texture into use
    EXPECT_TRUE(watch.lock()->IsCreated());
    EXPECT_EQ(render->LastScene().canvasRuns.back().texture, watch.lock().get());

    Object::Destroy(preview->GetGameObject());
    app.Step();
    ASSERT_FALSE(watch.expired()) << "the raw image still shows it";
    Object::Destroy(raw->GetGameObject());
    app.Step();  // gone at the end of this frame; its draw list goes with the next one
    app.Step();
    EXPECT_TRUE(watch.expired());
}

TEST(RenderTexture, SizeAndDepthAreKeptInRange) {
    struct Case {
        int width, height, depth;
        int expectWidth, expectHeight, expectDepth;
    };
    const Case cases[] = {{256, 128, 24, 256, 128, 24},
                          {0, -3, 0, 1, 1, 0},
                          {5000, 64, 16, RenderTexture::kMaxSize, 64, 16},
                          {32, 32, 8, 32, 32, 24}};
    for (const Case& c : cases) {
        RenderTexture t(c.width, c.height, c.depth);
        EXPECT_EQ(t.Width(), c.expectWidth);
        EXPECT_EQ(t.Height(), c.expectHeight);
        EXPECT_EQ(t.Depth(), c.expectDepth);
        EXPECT_TRUE(t.IsRenderTexture());
    }
    RenderTexture t(64, 64);
    const auto version = t.Version();
    t.SetSize(128, 32);
    EXPECT_EQ(t.Width(), 128);
    EXPECT_EQ(t.Height(), 32);
    EXPECT_NE(t.Version(), version) << "a new size needs a new GPU copy";
}

}  // namespace
}  // namespace uitest
