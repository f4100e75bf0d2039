// How draws are grouped and ordered before any GL call.
#include "engine/render/CameraMath.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/detail/DrawBatcher.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;
using engine::render::detail::DrawBatcher;

namespace {

RenderView ViewFromOrigin() {
    const CameraProjection p({}, {0, 0, 0}, Quaternion(1, 0, 0, 0), {100, 100});
    RenderView v;
    v.view = p.WorldToCameraMatrix();
    v.projection = p.ProjectionMatrix();
    v.pixelRect = p.PixelRect();
    return v;
}

DrawItem At(const Mesh* mesh, const Material* m, float z, float x = 0.0f) {
    DrawItem d;
    d.mesh = mesh;
    d.material = m;
    d.model = glm::translate(Matrix4x4(1.0f), Vector3(x, 0, z));
    return d;
}

}  // namespace

TEST(DrawBatcher, EqualDrawsJoinWhateverTheirOrderAndOthersSplit) {
    const Mesh* cube = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    const Mesh* sphere = MeshPrimitives::Shared(PrimitiveType::Sphere).get();
    Material red, green, textured, tiled;
    red.SetColor(Color::red);
    green.SetColor(Color::green);
    textured.SetMainTexture(std::make_shared<Texture2D>(2, 2));
    tiled.SetMainTextureScale({2, 2});
    RenderScene s;
    s.items = {At(cube, &red, 5),      At(sphere, &red, 5), At(cube, &green, 6),
               At(cube, &textured, 7), At(cube, &tiled, 8), At(cube, &red, 9)};
    DrawBatcher b;
    RenderStats stats;
    b.Build(ViewFromOrigin(), s, stats);
    // Three plain cubes (two colours) share a call; the sphere, the textured and the tiled cube
    // each need their own.
    ASSERT_EQ(b.Groups().size(), 4u);
    size_t cubes = 0;
    for (const auto& g : b.Groups())
        if (g.mesh == cube && g.material->MainTexture() == nullptr &&
            g.material->MainTextureScale() == Vector2(1))
            cubes = g.count;
    EXPECT_EQ(cubes, 3u);
    EXPECT_EQ(b.Instances().size(), 6u);
}

TEST(DrawBatcher, TransparentDrawsFollowOpaqueOnesFarthestFirst) {
    const Mesh* cube = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    Material opaque, glass, overlay;
    glass.SetBlend(BlendMode::Transparent);
    overlay.SetRenderQueue(4000);
    RenderScene s;
    s.items = {At(cube, &overlay, 3), At(cube, &glass, 4, 1), At(cube, &glass, 20), At(cube, &opaque, 10),
               At(cube, &glass, 12, -1)};
    DrawBatcher b;
    RenderStats stats;
    b.Build(ViewFromOrigin(), s, stats);
    // Opaque first; the glass in one call with its boxes farthest first; the higher queue last,
    // opaque or not.
    ASSERT_EQ(b.Groups().size(), 3u);
    EXPECT_EQ(b.Groups()[0].material, &opaque);
    const auto& g = b.Groups()[1];
    ASSERT_EQ(g.material, &glass);
    ASSERT_EQ(g.count, 3u);
    EXPECT_FLOAT_EQ(b.Instances()[g.first].model[3].z, 20.0f);
    EXPECT_FLOAT_EQ(b.Instances()[g.first + 1].model[3].z, 12.0f);
    EXPECT_FLOAT_EQ(b.Instances()[g.first + 2].model[3].z, 4.0f);
    EXPECT_EQ(b.Groups()[2].material, &overlay);
}

TEST(DrawBatcher, BatchesAreCulledPerBoxAndSkinnedDrawsStaySingle) {
    const Mesh* cube = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    auto skinnedMesh = MeshPrimitives::Create(PrimitiveType::Quad);
    skinnedMesh->SetBoneWeights(std::vector<BoneWeight>(4));
    Material m;
    m.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    std::vector<Matrix4x4> boxes = {glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 5)),
                                    glm::translate(Matrix4x4(1.0f), Vector3(0, 0, -5)),  // behind
                                    glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 8))};
    std::vector<Color> colours = {Color::red, Color::green, Color::blue};
    RenderScene s;
    s.batches.push_back({cube, &m, boxes.data(), colours.data(), boxes.size(), 0});
    std::vector<Matrix4x4> palette(1, Matrix4x4(1.0f));
    for (int i = 0; i < 2; ++i) {
        DrawItem d = At(skinnedMesh.get(), &m, 5);
        d.bones = palette.data();
        d.boneCount = 1;
        s.items.push_back(d);
    }
    DrawBatcher b;
    RenderStats stats;
    b.Build(ViewFromOrigin(), s, stats);
    EXPECT_EQ(stats.culled, 1);
    ASSERT_EQ(b.Groups().size(), 3u);
    int skinned = 0;
    for (const auto& g : b.Groups()) {
        if (g.skinned) {
            ++skinned;
            EXPECT_EQ(g.count, 1u);
        } else {
            ASSERT_EQ(g.count, 2u);
            // Batch colours multiply the material colour.
            EXPECT_EQ(b.Instances()[g.first].color, Vector4(0.5f, 0, 0, 1));
            EXPECT_EQ(b.Instances()[g.first + 1].color, Vector4(0, 0, 0.5f, 1));
        }
    }
    EXPECT_EQ(skinned, 2);
}
