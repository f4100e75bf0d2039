#pragma once
// Colour hashes: text and number keys from the components scaled to 0..255 and rounded up.
#include <cstdint>
#include <string>

#include "engine/base/Color.h"

namespace Quorvin {

struct ColorUtils {
    // "{0}_{1}_{2}_{3}" of r, g, b, a times 255, each rounded up.
    static std::string Hash(const engine::Color& color);
    // The same four numbers written one after another, read as an unsigned 64-bit number and
    // reduced modulo 2^32 (most opaque colours write more digits than 32 bits hold). Digits that
    // cannot be read (a negative component) log a warning and give 0.
    static std::uint32_t HashInt(const engine::Color& color);
    static int ToHashValue(float value);
};

}  // namespace Quorvin
