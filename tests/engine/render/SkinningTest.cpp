/*
 * Checks that BuildSkinPalette yields one matrix per bone slot, and that gaps in its input are
 * filled and reported as a problem text rather than failing. Bones and bind poses are pure
 * translations, so each product can be read off as a single x value.
 */
#include "engine/render/Skinning.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {
Matrix4x4 At(float x) {
    return glm::translate(Matrix4x4(1.0f), Vector3(x, 0, 0));
}
}  // namespace

TEST(SkinPalette, BonesTimesBindPosesWithEveryGapFilledSafely) {
    // The fallback's x of 100 cannot be mistaken for a product: bone 1 gives 2 - 2 = 0, while a
    // missing one shows 100.
    const Matrix4x4 b0 = At(1), b1 = At(2), fallback = At(100);
    const std::vector<Matrix4x4> bind = {At(-1), At(-2)};
    struct Case {
        const char* name;
        std::vector<const Matrix4x4*> bones;
        std::vector<Matrix4x4> bindposes;
        // Highest bone index the mesh uses: 1 needs two entries. A longer bone list still gets all
        // its entries, and -1 with no bones still gives one.
        int maxBone;
        size_t size;
        std::vector<float> translations;  // x of each palette entry
        const char* problem;              // fragment, "" = none
    };
    const Case cases[] = {
        {"exact", {&b0, &b1}, bind, 1, 2, {0, 0}, ""},
        {"short bone list", {&b0}, bind, 1, 2, {0, 100}, "only 1 are listed"},
        {"destroyed bone", {&b0, nullptr}, bind, 1, 2, {0, 100}, "missing"},
        {"no bind poses", {&b0, &b1}, {}, 1, 2, {1, 2}, "bind poses"},
        {"unskinned mesh", {}, {}, -1, 1, {100}, ""},
        {"more bones than used", {&b0, &b1}, bind, 0, 2, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        const SkinPaletteResult r = BuildSkinPalette(c.bones, c.bindposes, c.maxBone, fallback);
        ASSERT_EQ(r.palette.size(), c.size) << c.name;
        for (size_t i = 0; i < c.size; ++i)
            EXPECT_FLOAT_EQ(r.palette[i][3].x, c.translations[i]) << c.name << " " << i;
        if (*c.problem) {
            EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.name << ": " << r.problem;
        } else {
            EXPECT_TRUE(r.problem.empty()) << c.name << ": " << r.problem;
        }
    }
}

TEST(SkinPalette, MeshesNeedingMoreBonesThanADrawTakesAreCapped) {
    std::vector<Matrix4x4> m(100, At(1));
    std::vector<const Matrix4x4*> bones;
    for (auto& x : m)
        bones.push_back(&x);
    // Index 99 asks for 100 entries, so this case holds only while kMaxSkinBones is below 100.
    const SkinPaletteResult r = BuildSkinPalette(bones, {}, 99, Matrix4x4(1.0f));
    EXPECT_EQ(r.palette.size(), static_cast<size_t>(kMaxSkinBones));
    EXPECT_NE(r.problem.find("more than"), std::string::npos);
}
