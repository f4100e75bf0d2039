#include <gtest/gtest.h>

#include <array>

#include "engine/base/Log.h"
#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {
struct EaseRow {
    Ease ease;
    std::array<float, 3> at;  // progress at t = 0.25, 0.5, 0.75
};

// Reference values computed from the closed forms (Penner's equations; back 1.70158, elastic
// amplitude 1 with period 0.3 / 0.45, 3 flash strokes).
const EaseRow kRows[] = {
    {Ease::Linear, {0.25f, 0.5f, 0.75f}},
    {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InQuint, {0.000977f, 0.031250f, 0.237305f}},
    {Ease::OutQuint, {0.762695f, 0.968750f, 0.999023f}},
    {Ease::InOutQuint, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InExpo, {0.005524f, 0.031250f, 0.176777f}},
    {Ease::OutExpo, {0.823223f, 0.968750f, 0.994476f}},
    {Ease::InOutExpo, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InElastic, {-0.005524f, -0.015625f, 0.088388f}},
    {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.011969f, 0.500000f, 0.988031f}},
    {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
    {Ease::InBounce, {0.027344f, 0.234375f, 0.527344f}},
    {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
    {Ease::InOutBounce, {0.117188f, 0.500000f, 0.882812f}},
    // Three strokes: up over [0, 1/3], down over [1/3, 2/3], up over [2/3, 1].
    {Ease::Flash, {0.75f, 0.5f, 0.25f}},
    {Ease::InFlash, {0.5625f, 0.75f, 0.0625f}},
    {Ease::OutFlash, {0.9375f, 0.25f, 0.4375f}},
    {Ease::InOutFlash, {0.875f, 0.5f, 0.125f}},
    {Ease::INTERNAL_Zero, {1.0f, 1.0f, 1.0f}},
    {Ease::INTERNAL_Custom, {0.25f, 0.5f, 0.75f}},  // no curve given: linear
};
}  // namespace

TEST(Ease, EveryFamilyMatchesItsReferenceValues) {
    for (const EaseRow& row : kRows) {
        SCOPED_TRACE(engine::EaseName(row.ease));
        EXPECT_NEAR(EaseValue(row.ease, 0.25f), row.at[0], 1e-5f);
        EXPECT_NEAR(EaseValue(row.ease, 0.5f), row.at[1], 1e-5f);
        EXPECT_NEAR(EaseValue(row.ease, 0.75f), row.at[2], 1e-5f);
    }
}

TEST(Ease, NumbersFollowTheStoredOrder) {
    EXPECT_EQ(static_cast<int>(Ease::InOutSine), 4);
    EXPECT_EQ(static_cast<int>(Ease::OutElastic), 24);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(Ease::Flash), 32);
    EXPECT_EQ(static_cast<int>(Ease::INTERNAL_Custom), 37);
}

TEST(Ease, CurvesRunFromZeroToOneAndClampTime) {
    for (const EaseRow& row : kRows) {
        if (row.ease == Ease::INTERNAL_Zero) continue;
        SCOPED_TRACE(engine::EaseName(row.ease));
        EXPECT_NEAR(EaseValue(row.ease, 0.0f), 0.0f, 1e-4f);
        EXPECT_NEAR(EaseValue(row.ease, 1.0f), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(EaseValue(row.ease, -3.0f), EaseValue(row.ease, 0.0f));
        EXPECT_FLOAT_EQ(EaseValue(row.ease, 7.0f), EaseValue(row.ease, 1.0f));
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::INTERNAL_Zero, 0.0f), 1.0f);
}

TEST(Ease, UnsetMeansTheDefaultEase) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Unset, 0.25f), EaseValue(Ease::OutQuad, 0.25f));
}

TEST(Ease, ParametersChangeOvershootAndFlashCount) {
    // Overshoot 0 turns back into cubic.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, {0.0f, -1.0f}), 0.125f, 1e-6f);
    // Two strokes end back at the start; one stroke is a plain ramp.
    EXPECT_FLOAT_EQ(EaseValue(Ease::Flash, 1.0f, {2.0f, -1.0f}), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Flash, 0.75f, {1.0f, -1.0f}), 0.75f);
}

TEST(Ease, UnknownNumberFallsBackWithAWarning) {
    engine::LogCapture log;
    EXPECT_EQ(engine::EaseFromNumber(38), engine::kDefaultEase);
    EXPECT_EQ(engine::EaseFromNumber(-1), engine::kDefaultEase);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ease number 38"));
    EXPECT_EQ(engine::EaseFromNumber(27), Ease::OutBack);
}
