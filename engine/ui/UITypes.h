#pragma once
// Value types the UI toolkit uses: the engine's Rect, Color, Color32 and Bounds, plus paddings,
// anchors and a few rectangle helpers. Rect uses the UI convention: x right, y up, (x, y) is the
// minimum corner.
#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Rect.h"
#include "engine/data/EnumNames.h"

namespace engine {
class Archive;
}

namespace engine::ui {

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Rect;

// The overlap of two rects; zero size (at the nearer corner) when they do not overlap.
inline Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Padding in whole units around a layout group's children.
struct RectOffset {
    void Serialize(engine::Archive& ar);
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Where content sits inside a rectangle (text, layout children). Row-major from the top left.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
inline std::span<const engine::EnumName<TextAnchor>> EnumNames(TextAnchor) {
    static constexpr engine::EnumName<TextAnchor> names[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
    return names;
}

// 0, 0.5 or 1 along x (left to right) for an anchor.
inline float HorizontalFraction(TextAnchor a) {
    return (static_cast<int>(a) % 3) * 0.5f;
}
// 0, 0.5 or 1 from the top (upper = 0) for an anchor.
inline float VerticalFractionFromTop(TextAnchor a) {
    return (static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine::ui
