/*
 * Builds colour keys by scaling each component to 255 and rounding up, then joining the four
 * numbers as text or reading them as one number.
 */
#include "game/core/utils/ColorUtils.h"

#include <charconv>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace Quorvin {

// A component of 0.5 scales to 127.5 and becomes 128.
int ColorUtils::ToHashValue(float value) {
    return engine::Mathf::CeilToInt(value);
}

std::string ColorUtils::Hash(const engine::Color& c) {
    return engine::Format("{0}_{1}_{2}_{3}", ToHashValue(c.r * 255.0f), ToHashValue(c.g * 255.0f),
                          ToHashValue(c.b * 255.0f), ToHashValue(c.a * 255.0f));
}

std::uint32_t ColorUtils::HashInt(const engine::Color& c) {
    const std::string digits =
        engine::Format("{0}{1}{2}{3}", ToHashValue(c.r * 255.0f), ToHashValue(c.g * 255.0f),
                       ToHashValue(c.b * 255.0f), ToHashValue(c.a * 255.0f));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check catches a minus sign after the first number, where parsing stops early without
    // an error.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        engine::Log::Warning("ColorUtils.HashInt: \"" + digits + "\" is not an unsigned number; using 0");
        return 0;
    }
    // Opaque white reads as 255255255255 and is reduced to 1852184791.
    return static_cast<std::uint32_t>(value);  // modulo 2^32
}

}  // namespace Quorvin
