#pragma once
// RGBA colours: `Color` holds floats (0..1, more for HDR), `Color32` holds bytes. Named colours,
// blending, HTML hex text ("#RRGGBB", "#RRGGBBAA") and HSV conversion.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/MathTypes.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr Color(const Color32& c);  // NOLINT: implicit like the byte colour it widens

    static const Color white, black, red, green, blue, yellow, cyan, magenta, grey, gray, clear;

    constexpr Vector4 ToVector4() const { return Vector4(r, g, b, a); }
    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }

    // Component-wise blend; t clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // Hue, saturation and value all in 0..1.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Opaque colour from hue (wraps), saturation and value; without hdr the result is clamped.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    constexpr Color& operator+=(const Color& o) { return *this = Color(r + o.r, g + o.g, b + o.b, a + o.a); }
    constexpr Color& operator-=(const Color& o) { return *this = Color(r - o.r, g - o.g, b - o.b, a - o.a); }
    constexpr Color& operator*=(const Color& o) { return *this = Color(r * o.r, g * o.g, b * o.b, a * o.a); }
    constexpr Color& operator*=(float f) { return *this = Color(r * f, g * f, b * f, a * f); }
    constexpr Color& operator/=(float f) { return *this = Color(r / f, g / f, b / f, a / f); }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, const Color& y) {
    return x += y;
}
constexpr Color operator-(Color x, const Color& y) {
    return x -= y;
}
constexpr Color operator*(Color x, const Color& y) {
    return x *= y;
}
constexpr Color operator*(Color x, float f) {
    return x *= f;
}
constexpr Color operator*(float f, Color x) {
    return x *= f;
}
constexpr Color operator/(Color x, float f) {
    return x /= f;
}

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to 0..1 and rounded to the nearest byte.
    explicit constexpr Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr bool operator==(const Color32&) const = default;

    static constexpr std::uint8_t ToByte(float f) {
        const float clamped = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);  // NaN becomes 0 here too
        return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
    }
};

constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// HTML colour text.
namespace ColorUtility {
// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and a few colour
// names ("red", "white", ...). On failure returns false and leaves `color` untouched.
bool TryParseHtmlString(std::string_view text, Color& color);
// "RRGGBB" / "RRGGBBAA", upper-case, without the leading '#'.
std::string ToHtmlStringRGB(const Color& color);
std::string ToHtmlStringRGBA(const Color& color);
}  // namespace ColorUtility

}  // namespace engine
