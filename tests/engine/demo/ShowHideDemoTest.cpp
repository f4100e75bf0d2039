// A small UI panel shown and hidden by real-time tween sequences at time scale 0, with a
// particle burst fired when the panel has appeared, checked on an offscreen picture (written
// as demo-show-hide.png in the build folder for a person to look at). Also a panel faded in by
// an animator clip on the canvas group's alpha. The picture test is skipped where no OpenGL
// context can be made.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "support/TestOutput.h"

namespace {

using namespace engine;
namespace ui = engine::ui;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kBurst = 32;
const Color kPanelColor(0.2f, 0.45f, 0.9f, 1.0f);
const Color kSparkColor(1.0f, 0.6f, 0.1f, 1.0f);

struct Panel {
    ui::RectTransform* rect = nullptr;
    ui::CanvasGroup* group = nullptr;
};

// A 160 x 100 panel 40 px above the screen centre, titled "Show / Hide" along its top edge so the
// middle of the panel shows its plain colour.
Panel MakePanel(Transform* canvas) {
    Panel p;
    p.rect = static_cast<ui::RectTransform*>(ui::CreateUIObject("Panel", canvas)->GetTransform());
    p.rect->SetSizeDelta(Vector2(160, 100));
    p.rect->SetAnchoredPosition(Vector2(0, 40));
    p.group = p.rect->GetGameObject()->AddComponent<ui::CanvasGroup>();
    p.rect->GetGameObject()->AddComponent<ui::Image>()->SetColor(kPanelColor);
    auto* title = static_cast<ui::RectTransform*>(ui::CreateUIObject("Title", p.rect)->GetTransform());
    title->SetPivot(Vector2(0.5f, 1.0f));
    title->SetPlacement(Vector2(0, 1), Vector2(1, 1), Vector2(0), Vector2(0, 34));
    auto* text = title->GetGameObject()->AddComponent<ui::Text>();
    text->SetFontSize(22);
    text->SetColor(Color::white);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetText("Show / Hide");
    return p;
}

// Sparks that fly out of a small sphere below the panel when Emit is called.
ParticleSystem* MakeSparks() {
    GameObject* go = GameObject::Create("Sparks");
    go->SetActive(false);
    go->GetTransform()->SetPosition({0, -1.9f, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 1.5f;
    ps->main.startSpeed = 2.2f;
    ps->main.startSize = 0.2f;
    ps->main.startColor = kSparkColor;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.useUnscaledTime = true;  // effects of the UI go on while the game is paused
    ps->emission.enabled = false;
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.3f;
    ps->useAutoRandomSeed = false;
    go->AddComponent<ParticleSystemRenderer>();
    go->SetActive(true);
    return ps;
}

// Grows from 0.8 while fading in; the burst goes off when the panel is fully there.
Sequence ShowSequence(const Panel& p, ParticleSystem* sparks) {
    p.rect->SetLocalScale(Vector3(0.8f));
    p.group->SetAlpha(0.0f);
    ui::CanvasGroup* group = p.group;
    Sequence s = Tweens::CreateSequence();
    s.Append(TransformTweens::Scale(p.rect, 1.0f, 0.25f).SetEase(Ease::OutBack))
        .Join(Tweens::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                                1.0f, 0.25f)
                  .SetEase(Ease::OutQuad))
        .SetUpdate(true)
        .SetTarget(p.group)
        .OnComplete([sparks] { sparks->Emit(kBurst); });
    return s;
}

Sequence HideSequence(const Panel& p) {
    ui::CanvasGroup* group = p.group;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                               0.0f, 0.2f)
                 .SetEase(Ease::InQuad))
        .Join(TransformTweens::Scale(p.rect, 0.9f, 0.2f).SetEase(Ease::InQuad))
        .SetUpdate(true)
        .SetTarget(p.group);
    return s;
}

bool Near(glm::u8vec4 p, const Color& c, int tol = 12) {
    auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - ch(c.r)) <= tol && std::abs(p.g - ch(c.g)) <= tol && std::abs(p.b - ch(c.b)) <= tol;
}

int CountPixels(const Image& img, const Color& c, int x0, int y0, int x1, int y1, int tol) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Near(img.Pixel(x, y), c, tol)) ++n;
    return n;
}

class ShowHideDemo : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        RenderDeviceOptions o;
        o.mode = RenderMode::Offscreen;
        o.width = kWidth;
        o.height = kHeight;
        o.noFallback = true;
        render = &render::Install(app, o);
        if (render->Mode() != RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
        ui::UISystem::Install(app);
        GameObject* cam = GameObject::Create("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -6});
        auto* c = cam->AddComponent<Camera>();
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(Color::black);
    }
    void TearDown() override { Screen::Reset(); }

    Image Capture() {
        Image picture;
        render->CaptureNextFrame([&](const Image& img) { picture = img; });
        app.Step();
        return picture;
    }

    Application app;
    RenderSystem* render = nullptr;
};

TEST_F(ShowHideDemo, PanelShowsWithABurstAndHidesAgainAtTimeScaleZero) {
    GameObject* canvasObject = ui::CreateUIObject("Canvas");
    canvasObject->AddComponent<ui::Canvas>();  // overlay, one canvas unit per pixel
    const Panel panel = MakePanel(canvasObject->GetTransform());
    ParticleSystem* sparks = MakeSparks();
    // The panel's centre in pixels (y up from the bottom row).
    const int cx = kWidth / 2, cy = kHeight / 2 + 40;

    Time::SetTimeScale(0.0f);
    float scaled = 0.0f;  // a game-time tween next to it stands still
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.25f);
    Sequence show = ShowSequence(panel, sparks);

    app.RunFrames(8);  // half-way through the show
    EXPECT_GT(panel.group->Alpha(), 0.2f);
    EXPECT_LT(panel.group->Alpha(), 1.0f);
    EXPECT_GT(panel.rect->LocalScale().x, 0.8f);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_EQ(scaled, 0.0f);

    app.RunFrames(12);
    EXPECT_FALSE(show.IsActive());
    EXPECT_FLOAT_EQ(panel.group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel.rect->LocalScale().x, 1.0f);
    EXPECT_EQ(sparks->particleCount(), kBurst);
    EXPECT_EQ(Time::GameTime(), 0.0f);

    app.RunFrames(10);  // let the sparks spread
    const Image shown = Capture();
    ASSERT_FALSE(shown.Empty());
    EXPECT_TRUE(shown.WritePng(test::OutputFile("demo-show-hide.png")));
    EXPECT_TRUE(Near(shown.Pixel(cx, cy), kPanelColor)) << "panel missing at its centre";
    EXPECT_TRUE(Near(shown.Pixel(cx - 70, cy - 40), kPanelColor)) << "panel not at full size";
    EXPECT_TRUE(Near(shown.Pixel(cx, cy - 60), Color::black)) << "panel drawn below its rect";
    // White title ink along the panel's top edge.
    EXPECT_GT(CountPixels(shown, Color::white, cx - 80, cy + 16, cx + 80, cy + 50, 60), 30);
    // Sparks below the panel.
    EXPECT_GT(CountPixels(shown, kSparkColor, 0, 0, kWidth, cy - 55, 40), 40);
    EXPECT_EQ(CountPixels(shown, kSparkColor, 0, cy - 50, kWidth, kHeight, 40), 0);

    Sequence hide = HideSequence(panel);
    app.RunFrames(15);
    EXPECT_FALSE(hide.IsActive());
    EXPECT_EQ(panel.group->Alpha(), 0.0f);
    const Image hidden = Capture();
    ASSERT_FALSE(hidden.Empty());
    EXPECT_TRUE(Near(hidden.Pixel(cx, cy), Color::black)) << "panel still drawn";
    EXPECT_EQ(CountPixels(hidden, kPanelColor, cx - 80, cy - 50, cx + 80, cy + 50, 12), 0);
    EXPECT_EQ(CountPixels(hidden, Color::white, cx - 80, cy + 16, cx + 80, cy + 50, 60), 0);
    EXPECT_GT(sparks->particleCount(), 0);  // the burst outlives the panel
    EXPECT_EQ(scaled, 0.0f);
}

// The UI install lets a clip drive a canvas group's alpha; on an unscaled animator it fades in
// at time scale 0 like the tweens do.
TEST(ShowHideAnimator, ClipFadesACanvasGroupInRealTime) {
    Application app;
    ui::UISystem::Install(app);
    GameObject* canvasObject = ui::CreateUIObject("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    const Panel panel = MakePanel(canvasObject->GetTransform());
    auto clip = std::make_shared<AnimationClip>("FadeIn");
    clip->SetCurve("Panel", "CanvasGroup", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("FadeIn", clip);
    auto* animator = canvasObject->AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->SetRuntimeAnimatorController(controller);
    Time::SetTimeScale(0.0f);

    app.RunFrames(15);  // a quarter second
    EXPECT_NEAR(panel.group->Alpha(), 0.5f, 0.04f);
    EXPECT_NEAR(ui::CanvasGroup::EffectiveAlpha(panel.rect->GetChild(0)->GetGameObject()), 0.5f, 0.04f);
    app.RunFrames(30);
    EXPECT_FLOAT_EQ(panel.group->Alpha(), 1.0f);
}

}  // namespace
