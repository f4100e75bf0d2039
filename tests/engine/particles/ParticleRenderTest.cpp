// Drawing particles: what the renderer is handed, and an offscreen picture of a burst next to a
// cube shown and hidden by a real-time tween sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TransformTweens.h"
#include "support/TestOutput.h"

using namespace engine;

namespace {
// Makes a burst of count motionless particles, all born at time 0 with size 0.5. With no further
// emission and a 5 s lifetime, their number stays constant through the tests, the longer of which
// runs 72 frames, about 1.2 s.
ParticleSystem* MakeBurst(const Vector3& at, int count, const Color& color) {
    GameObject* go = GameObject::Create("burst");
    // Kept inactive during setup, so that every setting is in place before the system wakes.
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.startLifetime = 5.0f;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 0.5f;
    ps->main.startColor = color;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {ParticleSystemBurst(0.0f, count)};
    ps->shape.shapeType = ParticleSystemShapeType::Box;
    // Turning off the automatic seed keeps the scatter inside the box from changing between runs,
    // which the pixel count relies on.
    ps->useAutoRandomSeed = false;
    go->AddComponent<ParticleSystemRenderer>();
    go->SetActive(true);
    return ps;
}

// Sits at z = -6 and looks along +Z towards the objects at z = 0. The black background lets a test
// recognise a pixel where nothing was drawn.
Camera* MakeCamera() {
    GameObject* g = GameObject::Create("MainCamera");
    g->GetTransform()->SetPosition({0, 0, -6});
    auto* c = g->AddComponent<Camera>();
    c->SetClearFlags(CameraClearFlags::SolidColor);
    c->SetBackgroundColor(Color::black);
    return c;
}

// Allows 8 steps of 255 per channel, so 247 still passes for 255. Alpha is ignored.
bool Near(glm::u8vec4 p, int r, int g, int b) {
    return std::abs(p.r - r) <= 8 && std::abs(p.g - g) <= 8 && std::abs(p.b - b) <= 8;
}
}  // namespace

TEST(ParticleRender, HandsTheRendererOneBatchOfTheLiveParticles) {
    Application app;
    RenderDeviceOptions o;
    o.mode = RenderMode::Headless;
    RenderSystem& render = render::Install(app, o);
    // Headless mode has no graphics, so collecting the scene has to be requested for LastScene to
    // hold batches.
    render.SetCollectWithoutGraphics(true);
    ParticleSystem* ps = MakeBurst({1, 2, 3}, 7, Color(1, 0, 0, 1));
    ps->render.renderMode = ParticleRenderMode::Cube;
    ps->render.tint = Color(1, 1, 1, 0.5f);
    app.Step();
    ASSERT_EQ(render.LastScene().batches.size(), 1u);
    const InstanceBatch& b = render.LastScene().batches[0];
    EXPECT_EQ(b.count, 7u);
    EXPECT_EQ(b.mesh, MeshPrimitives::Shared(PrimitiveType::Cube).get());
    const auto& live = ps->LiveParticles();
    for (std::size_t i = 0; i < b.count; ++i) {
        // Column 3 of an instance matrix is its translation. It equals the particle position
        // directly because the system simulates in world space, and instances keep the order of
        // LiveParticles.
        EXPECT_EQ(Vector3(b.matrices[i][3]), live[i].position);
        // The length of column 0 is the scale along x, here the start size.
        EXPECT_FLOAT_EQ(glm::length(Vector3(b.matrices[i][0])), 0.5f);
        // Tint multiplies the particle colour channel by channel: red 1 * 1 stays 1, alpha 1 * 0.5
        // becomes 0.5.
        EXPECT_EQ(b.colors[i], Color(1, 0, 0, 0.5f));
    }
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    EXPECT_TRUE(renderer->Bounds().Contains(live[0].position));
    // Nothing alive, nothing drawn.
    ps->Clear();
    app.Step();
    EXPECT_TRUE(render.LastScene().batches.empty());
}

TEST(ParticleRender, OffscreenPictureOfABurstAndATweenedCube) {
    Application app;
    RenderDeviceOptions o;
    o.mode = RenderMode::Offscreen;
    o.width = 96;
    o.height = 96;
    o.noFallback = true;
    RenderSystem& render = render::Install(app, o);
    // A machine without offscreen rendering ends up in another mode, and the test is then skipped
    // rather than failed.
    if (render.Mode() != RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    MakeCamera();
    // The burst on the left: billboards facing the camera, in real time like the cube's tween.
    MakeBurst({-1.5f, 0, 0}, 12, Color(0, 1, 0, 1))->main.useUnscaledTime = true;
    // On the right a cube shown by a real-time sequence (scale 0 -> 1), held, then hidden.
    GameObject* cube = GameObject::Create("cube");
    cube->GetTransform()->SetPosition({1.5f, 0, 0});
    cube->GetTransform()->SetLocalScale(Vector3(0.0f));
    cube->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Shared(PrimitiveType::Cube));
    auto red = std::make_shared<Material>(ShaderKind::Unlit);
    red->SetColor(Color(1, 0, 0, 1));
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
    Sequence showHide = Tweens::CreateSequence();
    // Timeline: growing until 0.25 s, held until 0.75 s, shrinking until 1.0 s. SetUpdate(true)
    // puts each tween on real time.
    showHide
        .Append(
            TransformTweens::Scale(cube->GetTransform(), 1.0f, 0.25f).SetEase(Ease::OutBack).SetUpdate(true))
        .AppendInterval(0.5f)
        .Append(
            TransformTweens::Scale(cube->GetTransform(), 0.0f, 0.25f).SetEase(Ease::InBack).SetUpdate(true));
    // Scaled time stands still from here on, so the burst would see no time pass either without
    // its useUnscaledTime.
    Time::SetTimeScale(0.0f);  // the UI-style sequence runs in real time regardless

    app.RunFrames(30);  // 0.5 s: shown
    Image shown;
    // The request must come before Step, since the callback runs with the frame that is drawn
    // next. The image is copied out for the checks that follow.
    render.CaptureNextFrame([&](const Image& img) { shown = img; });
    const std::string shot = test::OutputFile("particles-tween.png");
    render.RequestScreenshot(shot);
    app.Step();
    ASSERT_FALSE(shown.Empty());
    // Cube right of centre, burst left of centre, black between.
    EXPECT_TRUE(Near(shown.Pixel(72, 48), 255, 0, 0));
    int green = 0;
    // The particles are scattered, so no single pixel is certain to be green. The scan covers 32 x
    // 40 = 1280 pixels left of centre and needs more than 20 hits.
    for (int x = 8; x < 40; ++x)
        for (int y = 28; y < 68; ++y)
            if (Near(shown.Pixel(x, y), 0, 255, 0)) ++green;
    EXPECT_GT(green, 20);
    EXPECT_TRUE(Near(shown.Pixel(48, 90), 0, 0, 0));
    EXPECT_TRUE(render.LastScreenshotWritten());
    EXPECT_GT(std::filesystem::file_size(shot), 100u);

    // With the 31 frames already run this makes 71, about 1.18 s, which is past the sequence's end
    // at 1.0 s.
    app.RunFrames(40);  // hidden again
    Image hidden;
    render.CaptureNextFrame([&](const Image& img) { hidden = img; });
    app.Step();
    // The pixel that was red is background again, so the cube has shrunk back to nothing.
    EXPECT_TRUE(Near(hidden.Pixel(72, 48), 0, 0, 0));
    EXPECT_FALSE(showHide.IsActive());
}
