/*
 * Checks mesh data on the CPU, with no device involved. The first test runs one set of geometric
 * rules over a table of built-in shapes. The others build tiny meshes by hand and follow how edits
 * behave: a refused edit changes nothing, submeshes append to one index list, and a copy is
 * independent of its source.
 */
#include "engine/base/Log.h"
#include "engine/render/MeshPrimitives.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace engine;

namespace {
// Compares each component on its own, so a and b may differ by up to eps along all three axes at
// once.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
}  // namespace

TEST(MeshPrimitives, SizesStreamsAndWindingOfEveryPrimitive) {
    struct Case {
        PrimitiveType type;
        Vector3 min, max;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        const auto mesh = MeshPrimitives::Create(c.type);
        const std::string name(MeshPrimitives::Name(c.type));
        ASSERT_GT(mesh->VertexCount(), 0) << name;
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size()) << name;
        EXPECT_EQ(mesh->UV().size(), mesh->Vertices().size()) << name;
        EXPECT_EQ(mesh->SubMeshCount(), 1) << name;
        EXPECT_TRUE(Near(mesh->Bounds().min(), c.min, 1e-3f)) << name;
        EXPECT_TRUE(Near(mesh->Bounds().max(), c.max, 1e-3f)) << name;
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& idx = mesh->Triangles();
        ASSERT_EQ(idx.size() % 3, 0u);
        // The index list is read in threes, which the size check above makes safe from running
        // past the end.
        for (size_t t = 0; t < idx.size(); t += 3) {
            // The front of every triangle faces the way its normals point, so culling keeps it.
            const Vector3 cross = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
            // A triangle with no area has a zero cross product and fails too, since the dot
            // product must be strictly positive.
            ASSERT_GT(glm::dot(cross, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0.0f)
                << name << " triangle " << t / 3;
        }
        for (const auto& normal : n)
            ASSERT_NEAR(glm::length(normal), 1.0f, 1e-4f) << name;
    }
    // Shared meshes are one object per type.
    EXPECT_EQ(MeshPrimitives::Shared(PrimitiveType::Cube), MeshPrimitives::Shared(PrimitiveType::Cube));
    // Create builds a fresh mesh on each call, so it can be edited without touching the shared
    // one.
    EXPECT_NE(MeshPrimitives::Shared(PrimitiveType::Cube), MeshPrimitives::Create(PrimitiveType::Cube));
}

TEST(Mesh, BadTrianglesAreRefusedAndKeepTheOldOnes) {
    Mesh m("tri");
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 2, 1}));
    // The version is taken after the good edit, so the final comparison shows that neither refused
    // list counted as a change.
    const uint64_t v = m.Version();
    LogCapture log;
    // With three vertices the highest usable index is 2, so 3 is one past the end.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_TRUE(log.Contains("outside the 3 vertices"));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_TRUE(log.Contains("whole number of triangles"));
    EXPECT_EQ(m.Triangles(), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_EQ(m.Version(), v);
}

TEST(Mesh, SubMeshesRecalculatedNormalsBoneRangeAndCopies) {
    Mesh m("quad");
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m.AddSubMesh({0, 1, 2}));
    ASSERT_TRUE(m.AddSubMesh({0, 2, 3}));
    ASSERT_EQ(m.SubMeshCount(), 2);
    // The first submesh took indices 0 to 2, so the second starts at 3.
    EXPECT_EQ(m.SubMeshes()[1].indexStart, 3u);
    EXPECT_EQ(m.SubMeshes()[1].indexCount, 3u);
    m.RecalculateNormals();
    // Wound clockwise as seen from -Z: the normals face the camera at -Z.
    for (const auto& n : m.Normals())
        EXPECT_TRUE(Near(n, {0, 0, -1}));

    EXPECT_EQ(m.MaxBoneIndex(), -1);
    BoneWeight a, b;
    a.boneIndex = {2, 9, 0, 0};
    a.weight = {1, 0, 0, 0};  // index 9 carries no weight: it does not count
    b.boneIndex = {5, 1, 0, 0};
    b.weight = {0.5f, 0.5f, 0, 0};
    // One weight entry per vertex. The largest index with weight is 5, from b; a adds only 2.
    m.SetBoneWeights({a, b, a, a});
    EXPECT_EQ(m.MaxBoneIndex(), 5);

    Mesh copy(m);
    // Emptying the copy's vertices leaves its two submeshes in place and the source's four
    // vertices untouched.
    copy.SetVertices({});
    EXPECT_EQ(m.VertexCount(), 4);
    EXPECT_EQ(copy.SubMeshCount(), 2);
}
