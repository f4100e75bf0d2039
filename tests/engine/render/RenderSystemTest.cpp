/*
 * Runs the render system inside an Application, from game objects with cameras, lights and
 * renderers to the gathered scene or the finished picture. Tests build objects, call Step to run a
 * frame, then inspect LastScene or a captured image. Headless tests work on any machine, while
 * those that need pixels skip when no OpenGL context exists. Render settings, screen and debug
 * lines are global, so they are reset around each test.
 */
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "support/TempFolder.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/epsilon.hpp>

using namespace engine;

namespace {

// Owns the application and offers helpers for cameras, cubes and captured frames. The objects the
// helpers return are raw pointers that belong to their game objects.
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings::Reset();
        Screen::Reset();
        QualitySettings::Reset();
        DebugDraw::Clear();
    }
    void TearDown() override {
        RenderSettings::Reset();
        Screen::Reset();
        DebugDraw::Clear();
    }

    // An offscreen render system of 64 x 64, or null when this machine has no GL at all.
    RenderSystem* Offscreen() {
        // The fallback stays on here, so a failed context gives a system in another mode. Checking
        // the mode after the install is what tells the two apart.
        RenderDeviceOptions o;
        o.mode = RenderMode::Offscreen;
        o.width = 64;
        o.height = 64;
        RenderSystem& r = render::Install(app, o);
        return r.Mode() == RenderMode::Offscreen ? &r : nullptr;
    }

    static Camera* MakeCamera(const char* name, const Color& background, float depth = 0.0f) {
        GameObject* g = GameObject::Create(name);
        // Three units back, so a cube at the origin is in view without turning the camera.
        g->GetTransform()->SetPosition({0, 0, -3});
        auto* c = g->AddComponent<Camera>();
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(background);
        c->SetDepth(depth);
        return c;
    }

    // A null material is accepted, which one test uses to show that such a renderer is not
    // gathered.
    static MeshRenderer* MakeCube(const Vector3& pos, std::shared_ptr<Material> m, float scale = 1.0f) {
        GameObject* g = GameObject::Create("cube");
        g->GetTransform()->SetPosition(pos);
        g->GetTransform()->SetLocalScale(Vector3(scale));
        g->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Shared(PrimitiveType::Cube));
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(m));
        return r;
    }

    Image Frame(RenderSystem& r) {
        Image out;
        // The callback writes into a local by reference, so it must run within the Step below. If
        // no picture is delivered, the returned image is empty.
        r.CaptureNextFrame([&](const Image& img) { out = img; });
        app.Step();
        return out;
    }

    Application app;
};

std::shared_ptr<Material> Unlit(const Color& c) {
    auto m = std::make_shared<Material>(ShaderKind::Unlit, "unlit");
    m->SetColor(c);
    return m;
}

// Allows a difference of 2 per channel for rounding and ignores alpha.
bool IsColour(glm::u8vec4 p, int r, int g, int b) {
    return std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
}

}  // namespace

TEST_F(RenderSystemTest, HeadlessInstallHasNoPictureToSave) {
    RenderSystem& r = render::Install(app, RenderMode::Headless);
    EXPECT_EQ(r.Mode(), RenderMode::Headless);
    EXPECT_NE(app.GetSystem<InputSystem>(), nullptr);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    const test::TempFolder temp("qb-render");
    const std::string path = (temp / "headless-shot.png").string();
    LogCapture log;
    // The request only notes the path; the failure is reported by the next Step, so the log
    // capture must already be in place.
    r.RequestScreenshot(path);
    app.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "draws no picture"));
    EXPECT_FALSE(r.LastScreenshotWritten());
    EXPECT_FALSE(std::filesystem::exists(path));
    // Installing twice keeps the first system.
    EXPECT_EQ(&render::Install(app, RenderMode::Headless), &r);
}

TEST_F(RenderSystemTest, OffscreenFrameShowsTheSceneAndScreenshotsIt) {
    RenderSystem* r = Offscreen();
    if (!r) GTEST_SKIP() << "no OpenGL context could be created at all: offscreen frame not checked";
    MakeCamera("MainCamera", {0.5f, 0.5f, 0.5f, 1});
    GameObject::Create("sun")->AddComponent<Light>();
    auto red = std::make_shared<Material>(ShaderKind::Lit, "red");
    red->SetColor({1, 0, 0, 1});
    MakeCube({0, 0, 0}, red);
    const Image img = Frame(*r);
    ASSERT_EQ(img.Width(), 64);
    EXPECT_GT(img.Pixel(32, 32).r, 150);
    EXPECT_LT(img.Pixel(32, 32).g, 60);
    EXPECT_TRUE(IsColour(img.Pixel(0, 0), 128, 128, 128));

    const std::string path = test::OutputFile("offscreen-shot.png");
    r->RequestScreenshot(path);
    app.Step();
    EXPECT_TRUE(r->LastScreenshotWritten());
    const Image back = Image::LoadFile(path);
    EXPECT_EQ(back.Width(), 64);
    // The centre lies on the cube, and its red must survive the trip through the file.
    EXPECT_GT(back.Pixel(32, 32).r, 150);  // rows come back the same way up
}

TEST_F(RenderSystemTest, RendererFlagsAndPerRendererMaterialCopies) {
    RenderSystem* r = Offscreen();
    if (!r) GTEST_SKIP() << "no OpenGL context could be created at all: material copies not drawn";
    MakeCamera("cam", {0, 0, 0, 1});
    auto shared = Unlit({1, 0, 0, 1});
    MeshRenderer* left = MakeCube({-1, 0, 0}, shared, 0.8f);
    MeshRenderer* right = MakeCube({1, 0, 0}, shared, 0.8f);
    // The first call to Material gives this renderer its own copy, and later calls return that
    // same copy. SharedMaterial then returns the copy as well, while the right cube still uses the
    // original.
    left->Material()->SetColor({0, 1, 0, 1});  // only the left cube changes
    EXPECT_EQ(left->Material(), left->Material());
    EXPECT_NE(left->SharedMaterial(), shared);
    EXPECT_EQ(right->SharedMaterial(), shared);
    Image img = Frame(*r);
    EXPECT_TRUE(IsColour(img.Pixel(20, 32), 0, 255, 0));
    EXPECT_TRUE(IsColour(img.Pixel(44, 32), 255, 0, 0));

    // Two ways to hide a renderer: switching off the component, or deactivating its whole object.
    // Both samples must fall back to the black background.
    right->SetEnabled(false);
    left->GetGameObject()->SetActive(false);
    img = Frame(*r);
    EXPECT_TRUE(IsColour(img.Pixel(20, 32), 0, 0, 0));
    EXPECT_TRUE(IsColour(img.Pixel(44, 32), 0, 0, 0));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndMainPrefersTheTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // The checks of Camera::Main come before any device is asked for, so they run even where the
    // drawing part is skipped.
    Camera* first = MakeCamera("first", {1, 0, 0, 1}, 1.0f);
    Camera* tagged = MakeCamera("second", {0, 1, 0, 1}, 0.0f);
    EXPECT_EQ(Camera::Main(), first);
    tagged->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // A disabled camera is passed over even when it carries the tag.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    tagged->SetEnabled(true);

    RenderSystem* r = Offscreen();
    if (!r) GTEST_SKIP() << "no OpenGL context could be created at all: camera order not drawn";
    // "first" has the higher depth, so it draws last and covers the screen.
    EXPECT_TRUE(IsColour(Frame(*r).Pixel(32, 32), 255, 0, 0));
    // Now -1 is below the other camera's 0, so the green one draws last and covers the screen.
    first->SetDepth(-1.0f);
    EXPECT_TRUE(IsColour(Frame(*r).Pixel(32, 32), 0, 255, 0));
}

TEST_F(RenderSystemTest, CameraConversionsUseTheScreenAndTheTransform) {
    Screen::SetResolution(200, 100);
    Camera* cam = MakeCamera("cam", {0, 0, 0, 1});
    cam->SetFieldOfView(90);
    cam->GetTransform()->SetPosition({0, 0, -5});
    // With 90 degrees at distance 5, half the view is 5 units high and, at aspect 2, 10 wide. So x
    // = 5 lies half way to the right edge: 100 + 0.5 x 100 = 150. The z is the distance in front
    // of the camera.
    const Vector3 s = cam->WorldToScreenPoint({5, 0, 0});
    EXPECT_NEAR(s.x, 150.0f, 1e-3f);
    EXPECT_NEAR(s.y, 50.0f, 1e-3f);
    EXPECT_NEAR(s.z, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    cam->GetTransform()->SetEulerAngles({0, 90, 0});  // now looking along +X
    // The middle of the 200 x 100 screen, so the ray must run straight along the view direction.
    const Ray ray = cam->ScreenPointToRay({100, 50, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ray.direction, Vector3(1, 0, 0), 1e-4f)));
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(2);
    // The top-right corner is 2 up and 2 x 2 = 4 to the right. Looking along +X, right is -Z, so
    // from (0, 0, -5) at depth 3 the point is (3, 2, -9).
    const Vector3 w = cam->ScreenToWorldPoint({200, 100, 3});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(w, Vector3(3, 2, -9), 1e-3f)));
}

TEST_F(RenderSystemTest, WhatIsGatheredForTheDevice) {
    RenderSystem& r = render::Install(app, RenderMode::Headless);
    // Has the headless system gather the scene anyway, so its contents can be checked without
    // OpenGL.
    r.SetCollectWithoutGraphics(true);
    auto m = Unlit({1, 1, 1, 1});
    MakeCube({0, 0, 0}, m);
    MakeCube({1, 0, 0}, m)->SetEnabled(false);
    MakeCube({2, 0, 0}, m)->GetGameObject()->SetActive(false);
    MakeCube({3, 0, 0}, nullptr);  // no material: nothing to draw
    auto* cubes = GameObject::Create("voxels")->AddComponent<InstancedCubes>();
    for (int i = 0; i < 10; ++i)
        cubes->Add({i * 0.1f, 0, 0}, {1, 0, 0, 1}, Vector3(0.1f));
    // Hidden boxes keep their place in the list but are left out of the batch: 10 - 2 = 8
    // instances.
    cubes->SetVisible(3, false);
    cubes->SetVisible(4, false);
    GameObject::Create("sun")->AddComponent<Light>()->SetIntensity(0.5f);
    RenderSettings::SetFog(true);
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::white, 0.05f);
    app.Step();
    const RenderScene& s = r.LastScene();
    // Of the four cubes only the first counts; the others are disabled, inactive or without a
    // material.
    EXPECT_EQ(s.items.size(), 1u);
    ASSERT_EQ(s.batches.size(), 1u);
    EXPECT_EQ(s.batches[0].count, 8u);
    ASSERT_EQ(s.lights.size(), 1u);
    EXPECT_FLOAT_EQ(s.lights[0].intensity, 0.5f);
    EXPECT_TRUE(s.environment.fog.enabled);
    EXPECT_EQ(s.lines.size(), 1u);
    // The line was asked for 0.05 s; at 1/60 s a frame it is gone within four frames.
    app.RunFrames(3);
    EXPECT_EQ(r.LastScene().lines.size(), 0u);
}

TEST_F(RenderSystemTest, InstancedCubesFollowTheirObject) {
    auto* cubes = GameObject::Create("voxels")->AddComponent<InstancedCubes>();
    cubes->Add({1, 0, 0}, {1, 1, 1, 1}, Vector3(0.5f));
    // Matrices are stored by column: [0] is the first box, [3] its translation.
    EXPECT_FLOAT_EQ(cubes->WorldMatrices()[0][3].x, 1.0f);
    cubes->GetTransform()->SetPosition({10, 0, 0});
    // The object's position adds to the box's own: 10 + 1 = 11. The length of column 0 is the
    // scale along x, which moving the object leaves at 0.5.
    EXPECT_FLOAT_EQ(cubes->WorldMatrices()[0][3].x, 11.0f);
    EXPECT_FLOAT_EQ(glm::length(Vector3(cubes->WorldMatrices()[0][0])), 0.5f);
    LogCapture log;
    cubes->SetColor(5, {0, 0, 0, 1});
    EXPECT_TRUE(log.Contains("box 5 is outside the 1 boxes"));
}

TEST_F(RenderSystemTest, SkinnedRendererReportsABadBoneListOnce) {
    RenderSystem& r = render::Install(app, RenderMode::Headless);
    r.SetCollectWithoutGraphics(true);
    auto mesh = MeshPrimitives::Create(PrimitiveType::Quad);
    BoneWeight w;
    // Index 2 needs three bones, but only one is listed below.
    w.boneIndex = {2, 0, 0, 0};
    w.weight = {1, 0, 0, 0};
    mesh->SetBoneWeights(std::vector<BoneWeight>(4, w));
    GameObject* g = GameObject::Create("skinned");
    GameObject* bone = GameObject::Create("bone", g->GetTransform());
    bone->GetTransform()->SetLocalPosition({0, 1, 0});
    auto* smr = g->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(mesh);
    smr->SetSharedMaterial(Unlit({1, 1, 1, 1}));
    smr->SetBones({bone->GetTransform()});
    // The same bone is also the root, so destroying it later takes away both.
    smr->SetRootBone(bone->GetTransform());
    LogCapture log;
    app.RunFrames(3);
    // Three frames meet the same bad list, yet the message appears once.
    EXPECT_EQ(log.Count("only 1 are listed"), 1);
    ASSERT_EQ(r.LastScene().items.size(), 1u);
    // The palette is sized by the highest index in use, 2 + 1 = 3, so each index the mesh uses has
    // a matrix even though one bone is listed.
    EXPECT_EQ(r.LastScene().items[0].boneCount, 3);
    EXPECT_FLOAT_EQ(smr->Palette()[0][3].y, 1.0f);  // bone 0 is the child one unit up
    // A destroyed bone reads as missing, not as freed memory, and follows the renderer.
    Object::DestroyImmediate(bone);
    g->GetTransform()->SetPosition({0, 5, 0});
    app.Step();
    EXPECT_EQ(smr->Bones()[0], nullptr);
    // With the bone gone, its slot takes the renderer's own matrix, hence 5 and not the bone's
    // last position.
    EXPECT_FLOAT_EQ(smr->Palette()[0][3].y, 5.0f);
}

TEST_F(RenderSystemTest, SetResolutionResizesTheTarget) {
    RenderSystem& r = render::Install(app, RenderMode::Headless);
    Screen::SetResolution(300, 400);
    // The device already has the new size before any frame has run. The Step that follows must not
    // put the old size back on the screen.
    EXPECT_EQ(r.Device().Size(), Vector2Int(300, 400));
    app.Step();
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 400);
}

TEST_F(RenderSystemTest, MeshFilterCopiesLeaveTheSharedMeshAlone) {
    auto* filter = GameObject::Create("f")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(MeshPrimitives::Shared(PrimitiveType::Cube));
    // Asking for Mesh gives the filter a private copy, and the next call returns that same one.
    auto own = filter->Mesh();
    own->SetVertices({});
    EXPECT_EQ(filter->Mesh(), own);
    // Each of the six faces has its own four corners, 24 in all; fewer would mean the edit reached
    // the shared cube.
    EXPECT_EQ(MeshPrimitives::Shared(PrimitiveType::Cube)->VertexCount(), 24);
}

TEST_F(RenderSystemTest, RendererBoundsAreWorldBoxesAroundWhatIsDrawn) {
    MeshRenderer* r = MakeCube({1, 2, 3}, Unlit(Color::white), 2.0f);
    r->GetTransform()->SetEulerAngles({0, 45, 0});
    const Bounds b = r->Bounds();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b.center, Vector3(1, 2, 3), 1e-4f)));
    // Scale 2 gives half sizes of 1. Turned by 45 degrees, the world box reaches cos 45 + sin 45 =
    // √2 along x and z, while y stays 1.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b.extents, Vector3(std::sqrt(2.0f), 1, std::sqrt(2.0f)), 1e-4f)));

    auto* cubes = GameObject::Create("voxels")->AddComponent<InstancedCubes>();
    // Boxes of zero size count as points, so the bounds come from the positions alone: -1 to 4
    // gives centre 1.5 and extent 2.5. Counting the hidden box at 100 would move the centre to
    // 49.5.
    cubes->Add({-1, 0, 0}, Color::red, Vector3(0.0f));
    cubes->Add({4, 0, 0}, Color::red, Vector3(0.0f));
    cubes->Add({100, 0, 0}, Color::red, Vector3(0.0f));
    cubes->SetVisible(2, false);  // hidden boxes do not count
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cubes->Bounds().center, Vector3(1.5f, 0, 0), 1e-4f)));
    EXPECT_FLOAT_EQ(cubes->Bounds().extents.x, 2.5f);
}
