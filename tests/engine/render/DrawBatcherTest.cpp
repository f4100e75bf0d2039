// How draws are grouped and ordered before any GL call.
#include "engine/render/CameraMath.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/detail/DrawBatcher.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using engine::render::detail::DrawBatcher;

namespace {

// Builds a view at the origin with a default lens, an identity rotation (w comes first) and a 100
// x 100 screen. It looks along +Z, so the z given to an item is also its depth. The camera,
// overlay flag and culling mask keep their defaults until a test sets them.
RenderView ViewFromOrigin() {
    const CameraProjection p({}, {0, 0, 0}, Quaternion(1, 0, 0, 0), {100, 100});
    RenderView v;
    v.view = p.WorldToCameraMatrix();
    v.projection = p.ProjectionMatrix();
    v.pixelRect = p.PixelRect();
    return v;
}

// The item stores bare pointers, so the mesh and material must outlive every use of it. The
// translation lands in column 3 of the matrix, which is why tests can read model[3].z back to tell
// which draw an instance came from.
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
    // The plain cubes sit at indices 0, 2 and 5 with other draws between them, so joining only
    // neighbouring items would not bring them together.
    s.items = {At(cube, &red, 5),      At(sphere, &red, 5), At(cube, &green, 6),
               At(cube, &textured, 7), At(cube, &tiled, 8), At(cube, &red, 9)};
    DrawBatcher b;
    RenderStats stats;
    b.Build(ViewFromOrigin(), s, stats);
    // Three plain cubes (two colours) share a call; the sphere, the textured and the tiled cube
    // each need their own.
    ASSERT_EQ(b.Groups().size(), 4u);
    // The group is found by its properties because the order of opaque groups is not part of this
    // test. The count is assigned, not summed: if the plain cubes were split over several groups,
    // it would stay below 3 and the check would fail.
    size_t cubes = 0;
    for (const auto& g : b.Groups())
        if (g.mesh == cube && g.material->MainTexture() == nullptr &&
            g.material->MainTextureScale() == Vector2(1))
            cubes = g.count;
    EXPECT_EQ(cubes, 3u);
    // One instance per item, 3 + 1 + 1 + 1, so joining draws drops none of them.
    EXPECT_EQ(b.Instances().size(), 6u);
}

TEST(DrawBatcher, TransparentDrawsFollowOpaqueOnesFarthestFirst) {
    const Mesh* cube = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    Material opaque, glass, overlay;
    glass.SetBlend(BlendMode::Transparent);
    overlay.SetRenderQueue(4000);
    RenderScene s;
    // The glass is submitted at depths 4, 20 and 12, so neither submission order nor its reverse
    // gives the expected 20, 12, 4. The overlay item is the nearest at 3 and has no blend mode
    // set, so only its queue of 4000 can put it last.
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
    // A group's first is an offset into the shared instance list, and its count instances follow
    // from there in draw order.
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
    InstanceBatch batch;
    batch.mesh = cube;
    batch.material = &m;
    // The batch points into these vectors instead of owning copies, so they must stay alive and
    // must not be resized while it is in use. Colours pair with matrices by index: the green entry
    // belongs to the box behind the camera.
    batch.matrices = boxes.data();
    batch.colors = colours.data();
    batch.count = boxes.size();
    s.batches.push_back(batch);
    std::vector<Matrix4x4> palette(1, Matrix4x4(1.0f));
    // Both skinned items share mesh, material, palette and position, so nothing but the skinning
    // itself can keep them apart.
    for (int i = 0; i < 2; ++i) {
        DrawItem d = At(skinnedMesh.get(), &m, 5);
        d.bones = palette.data();
        d.boneCount = 1;
        s.items.push_back(d);
    }
    DrawBatcher b;
    RenderStats stats;
    b.Build(ViewFromOrigin(), s, stats);
    // Only the box at z = -5 is culled. The two remaining boxes form one group and the skinned
    // quads one each, which makes three.
    EXPECT_EQ(stats.culled, 1);
    ASSERT_EQ(b.Groups().size(), 3u);
    int skinned = 0;
    for (const auto& g : b.Groups()) {
        if (g.skinned) {
            ++skinned;
            EXPECT_EQ(g.count, 1u);
        } else {
            // Culling must remove a box together with its colour: the survivors are red and blue,
            // in batch order. Grey 0.5 times red gives (0.5, 0, 0), and times blue gives (0, 0,
            // 0.5). If colours were taken by surviving position, the second box would turn green.
            ASSERT_EQ(g.count, 2u);
            // Batch colours multiply the material colour.
            EXPECT_EQ(b.Instances()[g.first].color, Vector4(0.5f, 0, 0, 1));
            EXPECT_EQ(b.Instances()[g.first + 1].color, Vector4(0, 0, 0.5f, 1));
        }
    }
    EXPECT_EQ(skinned, 2);
}

// Transparent geometry and canvases share one order: sorting order, then nesting under a canvas,
// then the renderer's own order inside it, then queue, then distance. Opaque geometry comes first
// whatever its sorting order.
TEST(DrawBatcher, SortingOrdersPlaceTransparentDrawsAndCanvases) {
    const Mesh* cube = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    Material opaque, glass;
    glass.SetBlend(BlendMode::Transparent);
    RenderScene s;
    const auto item = [&](const Material* m, float z, int sortingOrder, int sub = 0, int inner = 0) {
        DrawItem d = At(cube, m, z);
        d.order.sortingOrder = sortingOrder;
        d.order.subOrder = sub;
        d.order.innerOrder = inner;
        return d;
    };
    // Two glass cubes nested under the order-3 canvas draw after it, by their own order (the
    // nearer one has the higher order, so it is last); free glass sorts by its sorting order.
    s.items = {item(&glass, 5, 3, 1, 2), item(&glass, 6, 3, 1, 1), item(&glass, 30, 1), item(&opaque, 8, 9),
               item(&glass, 4, 0)};
    CanvasDraw canvasAt3;
    // One run per canvas, matching the single entry that canvasRuns is given below.
    canvasAt3.runCount = 1;
    canvasAt3.order.sortingOrder = 3;
    canvasAt3.center = Vector3(0, 0, 2);
    CanvasDraw canvasAt2 = canvasAt3;
    canvasAt2.order.sortingOrder = 2;
    // This canvas is nearer than the other one, so farthest-first would draw it second; its lower
    // sorting order has to win.
    canvasAt2.center = Vector3(0, 0, 1);
    s.canvases = {canvasAt3, canvasAt2};
    s.canvasRuns.resize(1);
    DrawBatcher b;
    RenderStats stats;
    b.Build(ViewFromOrigin(), s, stats);
    std::vector<std::string> order;
    for (const auto& g : b.Groups()) {
        // Canvas groups are told apart first, because the other branch reads the group's material
        // and its first instance.
        if (g.canvas) {
            order.push_back("canvas" + std::to_string(g.canvas->order.sortingOrder));
        } else {
            // The depths are whole numbers and differ for every cube, so the truncated z names
            // exactly one of them.
            const float z = b.Instances()[g.first].model[3].z;
            order.push_back((g.material == &opaque ? "opaque" : "glass") +
                            std::to_string(static_cast<int>(z)));
        }
    }
    const std::vector<std::string> expected = {"opaque8", "glass4", "glass30", "canvas2",
                                               "canvas3", "glass6", "glass5"};
    EXPECT_EQ(order, expected);
}

// A view draws only its own share: the overlay pass what is marked for it, a camera the canvases
// placed through it or through no camera, and only the layers it sees.
TEST(DrawBatcher, ViewsTakeTheirOwnCanvasesAndDraws) {
    const Mesh* cube = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    Material glass;
    glass.SetBlend(BlendMode::Transparent);
    // Only the addresses matter: the camera is held as a const void* and serves as an identity, so
    // two distinct variables are enough.
    int cameraA = 0, cameraB = 0;
    RenderScene s;
    s.canvasRuns.resize(1);
    CanvasDraw world;
    world.runCount = 1;
    world.center = Vector3(0, 0, 5);
    CanvasDraw throughA = world;
    throughA.camera = &cameraA;
    CanvasDraw overlay = world;
    overlay.order.overlay = true;
    CanvasDraw otherLayer = world;
    otherLayer.layer = 5;
    // The cases below keep pointers to elements of this vector, so it must be complete before they
    // are built and must not grow afterwards.
    s.canvases = {world, throughA, overlay, otherLayer};
    DrawItem onOverlay = At(cube, &glass, 5);
    onOverlay.order.overlay = true;
    s.items = {At(cube, &glass, 5), onOverlay};

    struct Case {
        const char* name;
        const void* camera;
        bool overlayPass;
        int mask;
        std::vector<const CanvasDraw*> canvases;
        size_t meshes;
    };
    // The unbound canvas and the layer 5 one name no camera, so both cameras get them, while
    // throughA appears for camera A alone. Clearing bit 5 of the mask removes just the layer 5
    // canvas. Each row expects one mesh, but not the same one: the cameras draw the plain cube,
    // the overlay pass the marked one.
    const std::vector<Case> cases = {
        {"camera A", &cameraA, false, ~0, {&s.canvases[0], &s.canvases[1], &s.canvases[3]}, 1},
        {"camera B", &cameraB, false, ~0, {&s.canvases[0], &s.canvases[3]}, 1},
        {"camera A without layer 5", &cameraA, false, ~(1 << 5), {&s.canvases[0], &s.canvases[1]}, 1},
        {"overlay pass", nullptr, true, ~0, {&s.canvases[2]}, 1},
    };
    for (const Case& c : cases) {
        RenderView v = ViewFromOrigin();
        v.camera = c.camera;
        v.overlay = c.overlayPass;
        v.cullingMask = c.mask;
        // A new batcher and new stats for each case keep results from one view out of the next.
        DrawBatcher b;
        RenderStats stats;
        b.Build(v, s, stats);
        std::vector<const CanvasDraw*> canvases;
        size_t meshes = 0;
        for (const auto& g : b.Groups()) {
            if (g.canvas)
                canvases.push_back(g.canvas);
            else
                meshes += g.count;
        }
        // Which canvases are drawn is tested here, not their order, so both lists are sorted by
        // address before comparing. The pointers in a group lead to the scene's own canvases,
        // which makes address equality meaningful.
        std::sort(canvases.begin(), canvases.end());
        std::vector<const CanvasDraw*> expected = c.canvases;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(canvases, expected) << c.name;
        EXPECT_EQ(meshes, c.meshes) << c.name;
    }
}

// Billboard batches turn each copy to face the view that draws them: the same particles face a
// turned 3D camera in its view and the screen in an unturned one.
TEST(DrawBatcher, BillboardsFaceEachViewThatDrawsThem) {
    const Mesh* quad = MeshPrimitives::Shared(PrimitiveType::Quad).get();
    Material m;
    m.SetBlend(BlendMode::Transparent);
    const Quaternion spin = glm::angleAxis(glm::radians(30.0f), Vector3(0, 0, 1));
    // Read right to left: the quad is scaled by 2, rolled 30 degrees about Z, then moved to depth
    // 5.
    const std::vector<Matrix4x4> matrices = {glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 5)) *
                                             glm::mat4_cast(spin) *
                                             glm::scale(Matrix4x4(1.0f), Vector3(2.0f))};
    RenderScene s;
    InstanceBatch batch;
    batch.mesh = quad;
    batch.material = &m;
    batch.matrices = matrices.data();
    batch.count = 1;
    batch.faceView = true;
    s.batches.push_back(batch);
    const Quaternion turns[] = {Quaternion(1, 0, 0, 0), glm::angleAxis(glm::radians(40.0f), Vector3(1, 0, 0)),
                                glm::angleAxis(glm::radians(-25.0f), Vector3(0, 1, 0))};
    for (const Quaternion& turn : turns) {
        const CameraProjection p({}, {0, 0, 0}, turn, {100, 100});
        RenderView v;
        v.view = p.WorldToCameraMatrix();
        v.projection = p.ProjectionMatrix();
        DrawBatcher b;
        RenderStats stats;
        b.Build(v, s, stats);
        // Also shows that the quad is not culled under any of the three turns.
        ASSERT_EQ(b.Instances().size(), 1u);
        const Matrix4x4& model = b.Instances()[0].model;
        // The copy keeps its own roll and scale, with the camera's turn applied after them. For
        // the unturned camera this is just the original matrix: its first column is 2 * (cos 30,
        // sin 30, 0), about (1.732, 1, 0).
        const glm::mat3 expected = glm::mat3_cast(turn * spin) * 2.0f;
        // GLM matrices are indexed column first, so c is the column and r the row. The 3 x 3 part
        // holds rotation and scale; the position in column 3 is checked separately.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                EXPECT_NEAR(model[c][r], expected[c][r], 1e-5f);
        EXPECT_EQ(Vector3(model[3]), Vector3(0, 0, 5)) << "the position stays";
    }
}
