/*
 * Bakes small cube lists with BakeCubeMesh and inspects the resulting vertex, normal, colour and
 * index arrays. The first test counts faces for many layouts, the second checks the geometry and
 * shading of a lone cube, and the third checks which cube each face came from. They all rely on
 * four consecutive vertices per face, so vertex 4 * f starts face f.
 */
#include "engine/render/Mesh.h"
#include "engine/render/VoxelMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace engine;

namespace {

InstancedCubes::Cube At(const Vector3& p, const Color& c = Color::white, bool visible = true) {
    InstancedCubes::Cube cube;
    cube.position = p;
    cube.color = c;
    cube.visible = visible;
    return cube;
}

// Compares each component on its own, so the tolerance is per axis and not a distance.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-5f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

}  // namespace

// Faces against a shown neighbour go; every other face stays, on whole- and half-cell grids alike.
TEST(VoxelMesh, OnlyFacesWithoutAShownNeighbourAreKept) {
    const float c = 0.1f;
    struct Case {
        const char* what;
        std::vector<InstancedCubes::Cube> cubes;
        // Six per shown cube, less two for each side shared by two shown cubes. The 2x2x2 block
        // has 8 * 6 = 48 faces and 12 shared sides, which leaves 24.
        std::size_t faces;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one cube", {At({0, 0, 0})}, 6},
        {"neighbours along x", {At({0, 0, 0}), At({c, 0, 0})}, 10},
        {"neighbours along y", {At({0, 0, 0}), At({0, -c, 0})}, 10},
        {"neighbours along z", {At({0, 0, 0}), At({0, 0, c})}, 10},
        {"touching at an edge only", {At({0, 0, 0}), At({c, c, 0})}, 12},
        {"a cell apart", {At({0, 0, 0}), At({2 * c, 0, 0})}, 12},
        {"half-cell grid", {At({-c / 2, c / 2, c / 2}), At({c / 2, c / 2, c / 2})}, 10},
        {"a hidden neighbour", {At({0, 0, 0}), At({c, 0, 0}, Color::white, false)}, 6},
        {"two hidden", {At({0, 0, 0}, Color::white, false), At({c, 0, 0}, Color::white, false)}, 0},
        {"a 2x2x2 block", {At({0, 0, 0}), At({c, 0, 0}), At({0, c, 0}), At({c, c, 0}), At({0, 0, c}),
                           At({c, 0, c}), At({0, c, c}), At({c, c, c})}, 24},
        {"a row of three", {At({-c, 0, 0}), At({0, 0, 0}), At({c, 0, 0})}, 14},
    };
    for (const Case& k : cases) {
        const auto mesh = BakeCubeMesh(k.cubes, c, k.what);
        // Even an empty list must give a mesh, just one without faces; the assert also guards the
        // dereferences below.
        ASSERT_NE(mesh, nullptr) << k.what;
        EXPECT_EQ(mesh->Name(), k.what);
        // Faces do not share corners, since normal and colour differ by face: one cube has 24
        // vertices, not 8, and two triangles per face make 36 indices.
        EXPECT_EQ(mesh->Vertices().size(), k.faces * 4) << k.what;
        EXPECT_EQ(mesh->Normals().size(), k.faces * 4) << k.what;
        EXPECT_EQ(mesh->Colors().size(), k.faces * 4) << k.what;
        EXPECT_EQ(mesh->Triangles().size(), k.faces * 6) << k.what;
    }
}

// Each face is a full cell square on the cube's side, fronted outward, lit a little by direction.
TEST(VoxelMesh, FacesSitOnTheCubeSidesFaceOutAndAreShadedByDirection) {
    const Vector3 centre(1.0f, 2.0f, -3.0f);
    const float cell = 0.5f;
    const Color colour(0.5f, 0.25f, 1.0f, 0.75f);
    InstancedCubes::Cube cube = At(centre, colour);
    cube.size = Vector3(0.1f);  // drawn a full cell whatever its own size
    const auto mesh = BakeCubeMesh({cube}, cell, "one");
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& col = mesh->Colors();
    const auto& idx = mesh->Triangles();
    ASSERT_EQ(v.size(), 24u);
    EXPECT_TRUE(Near(mesh->Bounds().min(), centre - Vector3(cell / 2)));
    EXPECT_TRUE(Near(mesh->Bounds().max(), centre + Vector3(cell / 2)));
    // The order in which a cube's faces are expected in the arrays; the loop matches face f to
    // entry f.
    const Vector3 order[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (std::size_t f = 0; f < 6; ++f) {
        // Upward faces keep the full colour, downward ones get 0.8 and the four sides 0.92, so red
        // 0.5 becomes 0.46 on a side.
        const float shade = order[f].y > 0 ? 1.0f : (order[f].y < 0 ? 0.8f : 0.92f);
        for (std::size_t i = 4 * f; i < 4 * f + 4; ++i) {
            EXPECT_EQ(n[i], order[f]) << "face " << f;
            // On the side plane, at a corner of the face.
            EXPECT_NEAR(glm::dot(v[i] - centre, order[f]), cell / 2, 1e-5f) << "face " << f;
            EXPECT_TRUE(Near(glm::abs(v[i] - centre), Vector3(cell / 2))) << "face " << f;
            EXPECT_NEAR(col[i].r, colour.r * shade, 1e-6f);
            EXPECT_NEAR(col[i].g, colour.g * shade, 1e-6f);
            EXPECT_NEAR(col[i].b, colour.b * shade, 1e-6f);
            // Alpha is left out of the shading, hence the exact comparison.
            EXPECT_EQ(col[i].a, colour.a);
        }
    }
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        // The edge cross product must point along the stored normal, which means the corners run
        // counter-clockwise seen from outside.
        const Vector3 cross = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
        EXPECT_GT(glm::dot(cross, n[idx[t]]), 0.0f) << "triangle " << t / 3;
        const Vector3 mid = (v[idx[t]] + v[idx[t + 1]] + v[idx[t + 2]]) / 3.0f;
        EXPECT_GT(glm::dot(mid - centre, n[idx[t]]), 0.0f) << "triangle " << t / 3;
    }
}

// Two neighbours keep their own colours on their own faces, in the order of the cube list.
TEST(VoxelMesh, FacesFollowTheCubeOrderWithTheirOwnColours) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // The cube with the larger x is listed first, so sorting by position would fail the checks
    // below.
    const auto mesh = BakeCubeMesh({At({0.1f, 0, 0}, red), At({0, 0, 0}, blue)}, 0.1f, "pair");
    ASSERT_EQ(mesh->Vertices().size(), 40u);
    for (std::size_t f = 0; f < 10; ++f) {
        // Each cube loses one of its six faces to the other, so faces 0 to 4 are the red cube's
        // and 5 to 9 the blue one's.
        const bool first = f < 5;
        Vector3 middle(0.0f);
        for (std::size_t i = 4 * f; i < 4 * f + 4; ++i) {
            EXPECT_EQ(mesh->Colors()[i].r > 0, first) << "face " << f;
            EXPECT_EQ(mesh->Colors()[i].b > 0, !first) << "face " << f;
            middle += mesh->Vertices()[i] / 4.0f;
        }
        // x = 0.05 is the plane between the cubes. No face centre lies on it because the two faces
        // there are dropped.
        EXPECT_EQ(middle.x > 0.05f, first) << "face " << f << " on the cube it belongs to";
    }
    // The first cube has no -x face (its neighbour is there), the second no +x face.
    EXPECT_EQ(mesh->Normals()[0], Vector3(1, 0, 0));
    // Vertex 4 starts the second face, which is +y because -x was skipped. Vertex 20 = 5 * 4
    // starts the second cube, whose +x is skipped, so it opens with -x.
    EXPECT_EQ(mesh->Normals()[4], Vector3(0, 1, 0));
    EXPECT_EQ(mesh->Normals()[20], Vector3(-1, 0, 0));
}
