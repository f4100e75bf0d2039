/*
 * Checks colour parsing, hex output, HSV conversion and arithmetic, mostly through tables of
 * inputs and expected results. Float colours are compared within a tolerance, while parsed text
 * and hex output are compared exactly as bytes or strings.
 */
#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using engine::Color32;
namespace ColorUtility = engine::ColorUtility;

namespace {

void ExpectNear(const Color& a, const Color& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}

TEST(Color, ParsesHtmlHexAndNames) {
    // Short forms double each digit, so F80 reads as FF 88 00, or 255, 136, 0. Without alpha
    // digits the colour is opaque, and names match whatever their case.
    const struct {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#FF8000", {255, 128, 0, 255}},         {"#ff8000", {255, 128, 0, 255}},
        {"#11223344", {0x11, 0x22, 0x33, 0x44}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},           {"red", {255, 0, 0, 255}},
        {"White", {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
}

TEST(Color, BadHtmlTextIsRejectedAndLeavesTheColourAlone) {
    // Five, seven and ten digits are wrong lengths. The text with a space has six characters after
    // the hash, so a length check alone would let it through, and the last word merely begins with
    // a colour name.
    for (const char* text :
         {"", "#", "FF8000", "#FF80A", "#FF80000", "#GG8000", "#FF 800", "reddish", "#FF8000FF00"}) {
        // Starting from blue makes a partial write by a failed parse visible.
        Color c = Color::blue;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, c)) << text;
        EXPECT_EQ(c, Color::blue) << text;
    }
}

TEST(Color, HexTextRoundTrips) {
    // Channels round to the nearest byte: 0.5 * 255 = 127.5 gives 128, hex 80, and 0.25 gives
    // 63.75, then 64, hex 40.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.5f)), "FF0080");  // out-of-range channels clamp
    for (const std::string hex : {"0A1B2C3D", "FFFFFFFF", "00000000", "7F807F80"}) {
        Color c;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + hex, c));
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c), hex);
    }
}

TEST(Color, HsvConversionRoundTrips) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red, 0, 1, 1},
        {Color::green, 1 / 3.0f, 1, 1},
        {Color::blue, 2 / 3.0f, 1, 1},
        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
        {Color(1, 0, 1), 5 / 6.0f, 1, 1},
        {Color(0.2f, 0.4f, 0.1f), 0.27778f, 0.75f, 0.4f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        // Hue is a fraction of a full turn, and grey reports hue 0. For (0.2, 0.4, 0.1) the spread
        // is 0.3, so saturation is 0.3 / 0.4 = 0.75 and hue is (2 + (0.1 - 0.2) / 0.3) / 6 =
        // 0.27778.
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4f);
        EXPECT_NEAR(s, c.s, 1e-4f);
        EXPECT_NEAR(v, c.v, 1e-4f);
        ExpectNear(Color::HSVToRGB(h, s, v), c.rgb);
    }
    ExpectNear(Color::HSVToRGB(1.0f, 1, 1), Color::red);  // hue wraps
    // The last argument decides whether brightness may pass 1; with false, 2 comes back as 1.
    ExpectNear(Color::HSVToRGB(0, 0, 2.0f, false), Color::white);
}

TEST(Color, BlendingAndOperators) {
    ExpectNear(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    ExpectNear(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    ExpectNear(Color::LerpUnclamped(Color::clear, Color(0.5f, 0, 0, 0.5f), 2.0f), Color(1, 0, 0, 1));
    ExpectNear(Color::white * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
    // Addition includes alpha and does not clamp, so two opaque colours give alpha 2.
    ExpectNear(Color::red + Color::green, Color(1, 1, 0, 2));
    ExpectNear(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::red.WithAlpha(0.5f).a, 0.5f);
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 1.0f)), Color32(255, 128, 0, 255));
}

}  // namespace
