/*
 * Blends colours, converts them between RGB and HSV, and reads and writes HTML colour text. Hue
 * runs from 0 to 1 round the circle, and both HSV conversions split it into six sectors. Parsing
 * accepts a known name or a # followed by hex digits, and the two writers share one helper that
 * gives bare digits without the #.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Returns -1 for a character that is not a hex digit, which the parser takes as failure.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// The basic HTML colour names.
constexpr std::array<NamedColor, 21> kNamedColors{{
    {"red", {255, 0, 0}},       {"cyan", {0, 255, 255}},        {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},  {"lime", {0, 255, 0}},          {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}}, {"silver", {192, 192, 192}},    {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},  {"black", {0, 0, 0}},           {"orange", {255, 165, 0}},
    {"brown", {165, 42, 42}},   {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},          {"teal", {0, 128, 128}},
}};

// Only the first text is lowered, so the second must already be in lower case, as the names in the
// table are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

std::string ToHex(const Color& color, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c(color);
    const std::uint8_t channels[4] = {c.r, c.g, c.b, c.a};
    std::string text;
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        // High digit first: 200 is 12 * 16 + 8 and becomes C8.
        text += kDigits[channels[i] >> 4];
        text += kDigits[channels[i] & 0xF];
    }
    return text;
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                 from.a + (to.a - from.a) * t);
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float maxC = std::max({rgb.r, rgb.g, rgb.b});
    const float minC = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = maxC - minC;
    v = maxC;
    // Black has no maximum to divide by, so its saturation is 0.
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue; 0 is reported, and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // The largest channel picks the base, red 0, green 2 or blue 4, and the other two shift it by
    // up to 1. For (1, 0, 0.5) the sector is -0.5, wrapped to 5.5, so h is about 0.917.
    if (maxC == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
        if (sector < 0.0f) sector += 6.0f;
    } else if (maxC == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Adding 6 to a tiny negative sector can round to exactly 6, so a hue of 1 is brought back to
    // 0.
    if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // With hdr set, s and v stay as given, so v may go above 1.
    if (!hdr) {
        s = std::clamp(s, 0.0f, 1.0f);
        v = std::clamp(v, 0.0f, 1.0f);
    }
    if (s <= 0.0f) return Color(v, v, v, 1.0f);
    h = h - std::floor(h);  // hue wraps round the circle
    const float scaled = h * 6.0f;
    // A tiny negative hue can round up to 1 when wrapped, which would give sector 6; the limit
    // keeps it in the last one.
    const int sector = std::min(static_cast<int>(scaled), 5);
    const float f = scaled - static_cast<float>(sector);
    // Here p is the lowest channel, q falls across the sector and t rises. Hue 0.25 with s and v
    // at 1 gives sector 1, f = 0.5 and q = 0.5, so the colour is (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return Color(v, t, p, 1.0f);
        case 1:
            return Color(q, v, p, 1.0f);
        case 2:
            return Color(p, v, t, 1.0f);
        case 3:
            return Color(p, q, v, 1.0f);
        case 4:
            return Color(t, p, v, 1.0f);
        default:
            return Color(v, p, q, 1.0f);
    }
}

namespace ColorUtility {

// The colour is written only on success, so a caller's default survives text that cannot be read.
bool TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                color = Color(named.color);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    int digits[8];
    // Checked before the loop, so the digits fit the array of 8.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexValue(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms with 3 or 6 digits come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Short form: each digit is doubled ("#F80" is "#FF8800").
        for (size_t i = 0; i < hex.size(); ++i)
            channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else {
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128.
        for (size_t i = 0; i < hex.size() / 2; ++i)
            channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    color = Color(Color32(channels[0], channels[1], channels[2], channels[3]));
    return true;
}

std::string ToHtmlStringRGB(const Color& color) {
    return ToHex(color, false);
}
std::string ToHtmlStringRGBA(const Color& color) {
    return ToHex(color, true);
}

}  // namespace ColorUtility

}  // namespace engine
