/*
 * Holds one set of screen insets for the process and derives the usable rectangle from it.
 * SetInsets cleans what it stores, so Compute can rely on finite, non-negative insets.
 */
#include "engine/device/SafeArea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {
SafeAreaInsets& Current() {
    static SafeAreaInsets insets;
    return insets;
}
// Negative, infinite and NaN insets all become 0.
float Clean(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
}  // namespace

SafeAreaInsets SafeArea::Insets() {
    return Current();
}

void SafeArea::SetInsets(SafeAreaInsets insets) {
    Current() = {Clean(insets.left), Clean(insets.top), Clean(insets.right), Clean(insets.bottom)};
}

SafeAreaRect SafeArea::Compute(float screenWidth, float screenHeight) {
    const SafeAreaInsets& i = Current();
    const float w = std::max(0.0f, screenWidth);
    const float h = std::max(0.0f, screenHeight);
    // Capping the origin keeps it on the screen when an inset is larger than the screen. On 1080 x
    // 1920 with top 100 and bottom 50, the result starts at y 50 and is 1920 - 50 - 100 = 1770
    // high.
    const float left = std::min(i.left, w);
    const float bottom = std::min(i.bottom, h);
    return {left, bottom, std::max(0.0f, w - left - i.right), std::max(0.0f, h - bottom - i.top)};
}

std::optional<SafeAreaInsets> SafeArea::Parse(std::string_view text) {
    float values[4] = {};
    for (int k = 0; k < 4; ++k) {
        const std::size_t comma = text.find(',');
        // The first three numbers must be followed by a comma and the fourth must not, so both
        // "1,2,3" and "1,2,3,4,5" are refused.
        if ((k < 3) != (comma != std::string_view::npos)) return std::nullopt;
        const std::string part(text.substr(0, comma));
        char* end = nullptr;
        const float v = std::strtof(part.c_str(), &end);
        if (part.empty() || end != part.c_str() + part.size() || !std::isfinite(v) || v < 0.0f)
            return std::nullopt;
        values[k] = v;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

}  // namespace engine
