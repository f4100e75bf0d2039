#pragma once
// Debug drawing helpers (lines over the scene, for a number of seconds).
#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Rect.h"

namespace Quorvin {

struct DebugUtils {
    // Two lines crossing at the position, (x - s, y - s) to (x + s, y + s) and (x + s, y - s) to
    // (x - s, y + s), at the position's depth.
    static void DrawPoint(const engine::Vector3& position, const engine::Color& color, float duration,
                          float scale);
    // The twelve edges of the box.
    static void DrawGizmos(const engine::Bounds& bounds, const engine::Color& color);
    static void DrawWireCapsule() {}
};

}  // namespace Quorvin
