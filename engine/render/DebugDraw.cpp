/*
 * Keeps one static list of timed lines shared by all callers. Within a frame, Collect must run
 * before Advance, or lines with no duration vanish without being drawn.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>

namespace engine {

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float duration) {
    lines_.push_back({{from, to, color}, std::max(duration, 0.0f)});
}

void DebugDraw::Ray(const Vector3& origin, const Vector3& direction, const Color& color, float duration) {
    Line(origin, origin + direction, color, duration);
}

// Bits 0, 1 and 2 of a corner number choose the + side in x, y and z. Each edge is drawn only from
// the end whose bit is clear, so corner 0 links to 1, 2 and 4, and the 24 corner-bit pairs give 12
// lines.
void DebugDraw::Box(const Vector3& center, const Vector3& size, const Color& color, float duration) {
    const Vector3 h = size * 0.5f;
    const auto corner = [&](int i) {
        return center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (!(i & bit)) Line(corner(i), corner(i | bit), color, duration);
        }
    }
}

void DebugDraw::Collect(std::vector<DebugLine>& out) {
    for (const auto& t : lines_)
        out.push_back(t.line);
}

void DebugDraw::Advance(float seconds) {
    for (auto& t : lines_)
        t.remaining -= seconds;
    // A duration of 0 goes at the first call, even when `seconds` is 0.
    std::erase_if(lines_, [](const Timed& t) { return t.remaining <= 0.0f; });
}

void DebugDraw::Clear() {
    lines_.clear();
}

size_t DebugDraw::Count() {
    return lines_.size();
}

}  // namespace engine
