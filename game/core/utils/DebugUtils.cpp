/*
 * Passes lines and boxes to the engine's debug drawing and keeps no state of its own.
 */
#include "game/core/utils/DebugUtils.h"

#include "engine/render/DebugDraw.h"

namespace Quorvin {

void DebugUtils::DrawPoint(const engine::Vector3& p, const engine::Color& color, float duration,
                           float scale) {
    // Half the cross's width: 0.5 makes it 1 unit wide.
    const float s = scale;
    engine::DebugDraw::Line({p.x - s, p.y - s, p.z}, {p.x + s, p.y + s, p.z}, color, duration);
    engine::DebugDraw::Line({p.x + s, p.y - s, p.z}, {p.x - s, p.y + s, p.z}, color, duration);
}

void DebugUtils::DrawGizmos(const engine::Bounds& bounds, const engine::Color& color) {
    // Extents of (1, 2, 3) pass a size of (2, 4, 6).
    engine::DebugDraw::Box(bounds.center, bounds.extents * 2.0f, color);
}

}  // namespace Quorvin
