// Drawing tests on the offscreen OpenGL device (EGL, normally Mesa's software rasteriser).
#include "engine/render/CameraMath.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Skinning.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

// Side of the square target in pixels; the literal sample positions in the tests, such as 32 for
// the centre, depend on it.
constexpr int kSize = 64;
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

::testing::AssertionResult Near(glm::u8vec4 got, int r, int g, int b, int tolerance = 6) {
    // Each colour channel is compared separately and alpha is ignored. The result carries the
    // pixel found, so a failing check prints both colours.
    if (std::abs(got.r - r) <= tolerance && std::abs(got.g - g) <= tolerance &&
        std::abs(got.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << " is not near " << r << "," << g << "," << b;
}

Matrix4x4 At(const Vector3& p, float scale = 1.0f) {
    return glm::scale(glm::translate(Matrix4x4(1.0f), p), Vector3(scale));
}

// The caller has to hold the returned pointer until drawing is done, because the draw items are
// given only the raw pointer.
std::shared_ptr<Material> Coloured(const Color& c, ShaderKind kind = ShaderKind::Lit) {
    auto m = std::make_shared<Material>(kind);
    m->SetColor(c);
    return m;
}

// Gives each test its own device and the helpers to build a view, a scene and its items. Most
// tests fill a RenderScene, pass it to Draw and sample the returned image, whose row 0 is the
// bottom one.
class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        // A machine without OpenGL skips these tests instead of failing them; the skip here also
        // keeps the test body from running with a null device.
        device_ = MakeDevice();
        if (!device_)
            GTEST_SKIP()
                << "no OpenGL context could be created at all (EGL offscreen failed): GPU tests skipped";
    }

    static std::unique_ptr<RenderDevice> MakeDevice() {
        RenderDeviceOptions o;
        o.mode = RenderMode::Offscreen;
        o.width = kSize;
        o.height = kSize;
        // With the fallback off, a failed creation gives null, which is what SetUp looks for.
        o.noFallback = true;
        return RenderDevice::Create(o);
    }

    // A camera at `pos` looking along +Z (or turned by `rot`), clearing to grey.
    static RenderView View(const Vector3& pos = {0, 0, -3}, CameraLens lens = {},
                           Quaternion rot = Quaternion(1, 0, 0, 0), Vector2 screen = {kSize, kSize}) {
        // The screen size has to match the target, since both the aspect ratio and the pixel
        // rectangle come from it. A test that resizes the device must pass the new size.
        const CameraProjection p(lens, pos, rot, screen);
        RenderView v;
        v.view = p.WorldToCameraMatrix();
        v.projection = p.ProjectionMatrix();
        v.position = p.Position();
        v.pixelRect = p.PixelRect();
        v.clearFlags = CameraClearFlags::SolidColor;
        v.backgroundColor = kGrey;
        return v;
    }

    // One white light of full strength plus an ambient level of 0.2. The direction is the way the
    // light travels, so a positive z shines on the faces turned towards the default camera.
    static RenderScene Lit(const Vector3& lightDir = {0.3f, -0.4f, 1.0f}) {
        RenderScene s;
        s.lights.push_back({lightDir, Vector3(1.0f), 1.0f});
        s.environment.ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
        return s;
    }

    // Mesh and material are passed as raw pointers, so both must outlive every draw of the scene
    // that holds the item.
    static DrawItem Item(const Mesh* mesh, const Material* m, const Matrix4x4& model = Matrix4x4(1.0f)) {
        DrawItem d;
        d.mesh = mesh;
        d.material = m;
        d.model = model;
        return d;
    }

    Image Draw(const RenderScene& scene, const RenderView& view = View()) {
        device_->BeginFrame();
        device_->DrawView(view, scene);
        // The pixels are read after the drawing and before the frame is ended. Tests that need
        // several views or screen quads in one frame repeat this order by hand.
        Image img = device_->ReadPixels();
        device_->EndFrame();
        return img;
    }

    // Shared by all tests, and it outlives the devices, so tests must not edit it. A test that
    // changes vertices or weights creates its own mesh.
    const Mesh* cube_ = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace

TEST_F(OffscreenRender, LitRedCubeOnGreyBackground) {
    auto red = Coloured({1, 0, 0, 1});
    RenderScene s = Lit();
    s.items.push_back(Item(cube_, red.get()));
    const Image img = Draw(s);
    ASSERT_EQ(img.Width(), kSize);
    const auto centre = img.Pixel(kSize / 2, kSize / 2);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    // Half grey is 0.5 x 255 = 127.5, which rounds to 128. The corners lie outside the cube and
    // show the plain clear colour.
    EXPECT_TRUE(Near(img.Pixel(0, 0), 128, 128, 128, 2));
    EXPECT_TRUE(Near(img.Pixel(kSize - 1, kSize - 1), 128, 128, 128, 2));
}

TEST_F(OffscreenRender, LightAddsToAmbientOnFacesTurnedTowardsIt) {
    auto red = Coloured({1, 0, 0, 1});
    RenderScene towards = Lit({0, 0, 1});  // travelling away from the camera: lights the front face
    towards.items.push_back(Item(cube_, red.get()));
    RenderScene away = Lit({0, 0, -1});
    away.items.push_back(Item(cube_, red.get()));
    // Ambient 0.2 plus a full light gives 1.2, which is cut off at 1 and reads as 255.
    EXPECT_TRUE(Near(Draw(towards).Pixel(32, 32), 255, 0, 0, 3));
    // The light now hits the back of the cube, so the front keeps 0.2 x 255 = 51 and nothing is
    // subtracted for facing away.
    EXPECT_TRUE(Near(Draw(away).Pixel(32, 32), 51, 0, 0, 3));  // ambient 0.2 alone
}

TEST_F(OffscreenRender, FogModesBlendTowardsTheFogColour) {
    auto red = Coloured({1, 0, 0, 1}, ShaderKind::Unlit);
    // Each row is one fog setting with the colour it should give. Cube red and fog blue share no
    // channel, so red shows how much of the cube is left and blue how much fog was added.
    struct Case {
        const char* name;
        bool on;
        FogMode mode;
        float density, start, end;
        int r, b;  // expected centre red and blue
    };
    // The cube's front face is 19.5 units in front of the camera.
    const Case cases[] = {
        {"off", false, FogMode::Linear, 0, 0, 10, 255, 0},
        {"linear past the end", true, FogMode::Linear, 0, 0, 10, 0, 255},
        {"linear half way", true, FogMode::Linear, 0, 9.5f, 29.5f, 128, 128},
        {"exponential thin", true, FogMode::Exponential, 0.001f, 0, 0, 250, 5},
        {"exponential squared thick", true, FogMode::ExponentialSquared, 0.2f, 0, 0, 0, 255},
    };
    for (const Case& c : cases) {
        RenderScene s = Lit();
        s.environment.fog = {c.on, c.mode, {0, 0, 1, 1}, c.density, c.start, c.end};
        s.items.push_back(Item(cube_, red.get(), At({0, 0, 20})));
        CameraLens narrow;
        // At 2 degrees the view is only about 0.68 units high at the cube's front face, so the
        // face fills the picture and distance hardly varies across it.
        narrow.fieldOfView = 2;
        EXPECT_TRUE(Near(Draw(s, View({0, 0, 0}, narrow)).Pixel(32, 32), c.r, 0, c.b, 4)) << c.name;
    }
}

TEST_F(OffscreenRender, DrawsSharingMeshAndShaderBecomeOneInstancedCall) {
    auto red = Coloured({1, 0, 0, 1}, ShaderKind::Unlit);
    auto green = Coloured({0, 1, 0, 1}, ShaderKind::Unlit);
    RenderScene s = Lit();
    s.items.push_back(Item(cube_, red.get(), At({-1, 0, 0}, 0.8f)));
    s.items.push_back(Item(cube_, green.get(), At({1, 0, 0}, 0.8f)));
    Image img = Draw(s);
    // The two items have different material objects, so sharing the shader kind and the mesh is
    // enough to join them.
    EXPECT_EQ(device_->Stats().drawCalls, 1);
    EXPECT_EQ(device_->Stats().instances, 2);
    // Each instance keeps its own colour.
    EXPECT_TRUE(Near(img.Pixel(20, 32), 255, 0, 0));
    EXPECT_TRUE(Near(img.Pixel(44, 32), 0, 255, 0));

    // Another mesh is another call; a batch of 300 boxes is one more.
    const Mesh* sphere = MeshPrimitives::Shared(PrimitiveType::Sphere).get();
    s.items.push_back(Item(sphere, red.get(), At({0, 1, 0}, 0.3f)));
    std::vector<Matrix4x4> matrices;
    std::vector<Color> colors;
    for (int i = 0; i < 300; ++i) {
        // Twenty columns by fifteen rows, 0.1 apart: i = 299 gives column 19 and row 14, so x =
        // 0.9 and y = 0.4. The integer division in i / 20 is what picks the row.
        matrices.push_back(At({(i % 20) * 0.1f - 1.0f, (i / 20) * 0.1f - 1.0f, 1.0f}, 0.05f));
        colors.push_back({0, 0, 1, 1});
    }
    auto white = Coloured({1, 1, 1, 1});
    InstanceBatch batch;
    batch.mesh = cube_;
    batch.material = white.get();
    // The batch points into the two vectors, so they must stay alive and must not grow until the
    // draw is over.
    batch.matrices = matrices.data();
    batch.colors = colors.data();
    batch.count = matrices.size();
    s.batches.push_back(batch);
    Draw(s);
    // The two cubes, the sphere and the batch make three calls with 2 + 1 + 300 = 303 instances.
    // The call from the earlier Draw is not included: the counts belong to one frame.
    EXPECT_EQ(device_->Stats().drawCalls, 3);
    EXPECT_EQ(device_->Stats().instances, 303);
}

TEST_F(OffscreenRender, OutOfViewAndMaskedOutDrawsAreSkipped) {
    auto red = Coloured({1, 0, 0, 1});
    RenderScene s = Lit();
    s.items.push_back(Item(cube_, red.get(), At({0, 0, -10})));  // behind the camera
    DrawItem onLayer5 = Item(cube_, red.get());
    onLayer5.layer = 5;
    s.items.push_back(onLayer5);
    RenderView v = View();
    // Clears bit 5 and leaves the other layers on. The cube on layer 5 sits in plain sight, so
    // only the mask can keep it out of the picture.
    v.cullingMask = ~(1 << 5);
    const Image img = Draw(s, v);
    // Two items are left out but the count is 1, so the mask and the view test do not both add to
    // it.
    EXPECT_EQ(device_->Stats().culled, 1);
    EXPECT_EQ(device_->Stats().drawCalls, 0);
    EXPECT_TRUE(Near(img.Pixel(32, 32), 128, 128, 128, 2));
}

TEST_F(OffscreenRender, GradientSkyboxRunsFromBottomToTop) {
    RenderScene s;
    // The colours are given from top to bottom: blue, green, red.
    s.environment.skybox = Material::CreateSkyboxGradient({0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1});
    CameraLens wide;
    // A level camera with a 120 degree view reaches 60 degrees up and down, far enough for the top
    // and bottom rows to be dominated by the outer colours. They are still blended with green
    // there, which is why the checks below compare channels instead of exact values.
    wide.fieldOfView = 120;
    RenderView v = View({0, 0, 0}, wide);
    v.clearFlags = CameraClearFlags::Skybox;
    const Image img = Draw(s, v);
    const auto top = img.Pixel(32, kSize - 1), mid = img.Pixel(32, 32), bottom = img.Pixel(32, 0);
    EXPECT_GT(top.b, top.g);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(mid.g, 200);
    EXPECT_GT(bottom.r, bottom.g);
    EXPECT_GT(bottom.r, bottom.b);

    // Without a skybox material the background colour is used.
    s.environment.skybox.reset();
    // The clear flags still ask for a skybox, so this is the fallback to the view's grey.
    EXPECT_TRUE(Near(Draw(s, v).Pixel(32, 32), 128, 128, 128, 2));
}

TEST_F(OffscreenRender, ViewportsAndClearFlags) {
    RenderScene s;
    CameraLens left, right;
    // The rectangle is in fractions of the screen: half of 64 pixels gives columns 0 to 31 on the
    // left and 32 to 63 on the right.
    left.rect = {0, 0, 0.5f, 1};
    right.rect = {0.5f, 0, 0.5f, 1};
    RenderView a = View({0, 0, -3}, left), b = View({0, 0, -3}, right);
    a.backgroundColor = {1, 0, 0, 1};
    b.backgroundColor = {0, 1, 0, 1};
    RenderView keep = View();
    keep.clearFlags = CameraClearFlags::Depth;  // draws over what is there
    device_->BeginFrame();
    device_->DrawView(a, s);
    device_->DrawView(b, s);
    // The last view covers the whole target but clears only depth, so both halves must keep their
    // colours. The second view's clear must likewise stay inside its own half.
    device_->DrawView(keep, s);
    const Image img = device_->ReadPixels();
    device_->EndFrame();
    EXPECT_TRUE(Near(img.Pixel(10, 32), 255, 0, 0, 1));
    EXPECT_TRUE(Near(img.Pixel(54, 32), 0, 255, 0, 1));
}

TEST_F(OffscreenRender, TexturesMapWithTheirBottomLeftAtTheQuadsBottomLeft) {
    Image checker(2, 2);
    checker.SetPixel(0, 0, {255, 0, 0, 255});
    checker.SetPixel(1, 0, {0, 255, 0, 255});
    checker.SetPixel(0, 1, {0, 0, 255, 255});
    checker.SetPixel(1, 1, {255, 255, 255, 255});
    auto tex = std::make_shared<Texture2D>(checker, "checker");
    // Point filtering keeps each texel a flat block; smoothing would mix neighbouring colours near
    // the sampled pixels.
    tex->SetFilter(FilterMode::Point);
    auto m = std::make_shared<Material>(ShaderKind::Unlit);
    m->SetMainTexture(tex);
    RenderScene s;
    s.items.push_back(Item(MeshPrimitives::Shared(PrimitiveType::Quad).get(), m.get()));
    CameraLens ortho;
    ortho.orthographic = true;
    // The size is half the view's height, so the view is 1 unit high and the unit quad fills it
    // exactly. Each of the 2 x 2 texels then covers 32 x 32 pixels, and samples at 8 and 56 fall
    // well inside different ones.
    ortho.orthographicSize = 0.5f;
    const Image img = Draw(s, View({0, 0, -1}, ortho));
    EXPECT_TRUE(Near(img.Pixel(8, 8), 255, 0, 0, 1));
    EXPECT_TRUE(Near(img.Pixel(56, 8), 0, 255, 0, 1));
    EXPECT_TRUE(Near(img.Pixel(8, 56), 0, 0, 255, 1));
    EXPECT_TRUE(Near(img.Pixel(56, 56), 255, 255, 255, 1));

    // Pixels changed and applied show in the next frame.
    tex->SetPixel(0, 0, {0, 0, 0, 255});
    // The texture was already drawn once, so this checks that a later edit replaces what the
    // device holds.
    tex->Apply();
    EXPECT_TRUE(Near(Draw(s, View({0, 0, -1}, ortho)).Pixel(8, 8), 0, 0, 0, 1));
}

TEST_F(OffscreenRender, TransparentDrawsBlendOverOpaqueOnesWhateverTheListOrder) {
    auto glass = Coloured({1, 1, 1, 0.5f}, ShaderKind::Unlit);
    glass->SetBlend(BlendMode::Transparent);
    auto red = Coloured({1, 0, 0, 1}, ShaderKind::Unlit);
    RenderScene s;
    // The glass is listed first and lies nearer the camera. Drawn in list order it would blend
    // with the grey and then hide the cube behind its depth, so the device has to draw the opaque
    // cube first.
    s.items.push_back(
        Item(MeshPrimitives::Shared(PrimitiveType::Quad).get(), glass.get(), At({0, 0, -1}, 3)));
    s.items.push_back(Item(cube_, red.get()));
    const Image img = Draw(s);
    // Half white over red: green is 0.5 x 255 + 0.5 x 0, about 128. Over the grey it is 0.5 x 255
    // + 0.5 x 128, about 192.
    EXPECT_TRUE(Near(img.Pixel(32, 32), 255, 128, 128, 3));  // red seen through the glass
    EXPECT_TRUE(Near(img.Pixel(2, 2), 192, 192, 192, 3));    // grey seen through it
}

TEST_F(OffscreenRender, ScreenQuadsAndDebugLinesDrawOverTheScene) {
    RenderScene s;
    s.lines.push_back({{-10, 0, 0}, {10, 0, 0}, {1, 1, 0, 1}});
    device_->BeginFrame();
    device_->DrawView(View(), s);
    ScreenQuad q;
    // Screen quads are placed in pixels from the bottom-left corner, like Image::Pixel, so this
    // one covers (0, 0) to (16, 16).
    q.rect = {0, 0, 16, 16};
    q.color = {0, 0, 1, 1};
    ScreenQuad clipped = q;
    clipped.rect = {40, 40, 24, 24};
    // The quad would reach pixel 64, but the clip stops it at 48: (44, 44) is painted and (56, 56)
    // is not.
    clipped.clip = {40, 40, 8, 8};
    device_->DrawScreenQuads({q, clipped});
    const Image img = device_->ReadPixels();
    device_->EndFrame();
    EXPECT_TRUE(Near(img.Pixel(4, 4), 0, 0, 255, 1));
    EXPECT_TRUE(Near(img.Pixel(44, 44), 0, 0, 255, 1));
    EXPECT_TRUE(Near(img.Pixel(56, 56), 128, 128, 128, 1));  // outside the clip
    // The line lies at y = 0, exactly on the border between rows 31 and 32, so the rasteriser may
    // light either one.
    const bool line = Near(img.Pixel(32, 31), 255, 255, 0, 1) || Near(img.Pixel(32, 32), 255, 255, 0, 1);
    EXPECT_TRUE(line);
}

TEST_F(OffscreenRender, SkinnedMeshFollowsItsBonesAndClampsBadIndices) {
    auto mesh = MeshPrimitives::Create(PrimitiveType::Quad);
    BoneWeight toBone1;
    toBone1.boneIndex = {1, 0, 0, 0};
    toBone1.weight = {1, 0, 0, 0};
    BoneWeight pastTheEnd = toBone1;
    pastTheEnd.boneIndex = {7, 0, 0, 0};  // only two bones exist
    // One entry for each of the quad's four vertices. Clamped to the last bone, the third vertex
    // moves with the other three, so the quad keeps its shape.
    mesh->SetBoneWeights({toBone1, toBone1, pastTheEnd, toBone1});
    auto green = Coloured({0, 1, 0, 1}, ShaderKind::Unlit);
    std::vector<Matrix4x4> palette = {Matrix4x4(1.0f), At({100, 0, 0})};
    DrawItem d = Item(mesh.get(), green.get(), At({0, 0, 0}, 2));
    d.bones = palette.data();
    d.boneCount = 2;
    RenderScene s;
    s.items.push_back(d);
    EXPECT_TRUE(Near(Draw(s).Pixel(32, 32), 128, 128, 128, 1));  // bone 1 carried it away
    // The item points at the palette's storage, so changing an element in place is enough. Adding
    // elements could move the storage and leave d.bones dangling.
    palette[1] = At({0, 0, 0}, 2);
    EXPECT_TRUE(Near(Draw(s).Pixel(32, 32), 0, 255, 0, 1));
}

TEST_F(OffscreenRender, EditedMeshesAreUploadedAgainAndTheTargetResizes) {
    auto mesh = MeshPrimitives::Create(PrimitiveType::Cube);
    // One colour per vertex. The white unlit material lets the vertex colours through unchanged.
    mesh->SetColors(std::vector<Color>(static_cast<size_t>(mesh->VertexCount()), Color(0, 1, 0, 1)));
    auto white = Coloured({1, 1, 1, 1}, ShaderKind::Unlit);
    RenderScene s;
    s.items.push_back(Item(mesh.get(), white.get()));
    EXPECT_TRUE(Near(Draw(s).Pixel(32, 32), 0, 255, 0, 1));
    // The same mesh object is drawn again with new colours, so the device must notice the edit and
    // not reuse its earlier upload.
    mesh->SetColors(std::vector<Color>(static_cast<size_t>(mesh->VertexCount()), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(Draw(s).Pixel(32, 32), 0, 0, 255, 1));

    device_->Resize(32, 16);
    EXPECT_EQ(device_->Size(), Vector2Int(32, 16));
    // The view is built for the new 32 x 16 size; the default one would still describe a 64 x 64
    // screen. The centre moves to (16, 8).
    const Image small = Draw(s, View({0, 0, -3}, {}, Quaternion(1, 0, 0, 0), {32, 16}));
    EXPECT_EQ(small.Width(), 32);
    EXPECT_EQ(small.Height(), 16);
    EXPECT_TRUE(Near(small.Pixel(16, 8), 0, 0, 255, 1));
}

TEST_F(OffscreenRender, ANewDeviceRedrawsMeshesAnEarlierOneUploaded) {
    auto red = Coloured({1, 0, 0, 1}, ShaderKind::Unlit);
    RenderScene s;
    s.items.push_back(Item(cube_, red.get()));
    EXPECT_TRUE(Near(Draw(s).Pixel(32, 32), 255, 0, 0, 1));
    // The first device has to be gone before the second is made. Nothing in the mesh changes in
    // between, so an unchanged mesh alone must not lead the new device to skip the upload.
    device_.reset();  // the shared cube still holds the first device's buffers
    device_ = MakeDevice();
    // A failure here is an error and not a skip, because SetUp has already shown that a context
    // can be created.
    ASSERT_NE(device_, nullptr);
    EXPECT_TRUE(Near(Draw(s).Pixel(32, 32), 255, 0, 0, 1));
}
