/*
 * Builds the quads and triangle fans that show a sprite whole, sliced by borders or partly filled.
 * The builders work in fractions of the sprite, from 0 to 1, which SpriteUV maps to texture
 * coordinates, so a partial fill crops the picture instead of squeezing it. Quads go through
 * AddPart, while the radial fill adds its own vertices and triangles.
 */
#include "engine/ui/detail/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui::detail {

Vector2 SpriteSize(const Sprite* sprite) {
    if (!sprite) return Vector2(1.0f);
    if (sprite->rect.width > 0.0f && sprite->rect.height > 0.0f) return sprite->rect.size();
    if (sprite->texture) return Vector2(sprite->texture->Width(), sprite->texture->Height());
    return Vector2(1.0f);
}

Vector2 SpriteUV(const Sprite* sprite, float fx, float fy) {
    // Without a texture the fractions themselves serve as texture coordinates.
    if (!sprite || !sprite->texture) return {fx, fy};
    const Vector4 uv = sprite->UVRect();
    return {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
}

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// Adds a quad whose corners sit at fractions (fx0, fy0)..(fx1, fy1) of the sprite.
void AddPart(VertexHelper& vh, const Sprite* sprite, Rect pos, float fx0, float fy0, float fx1, float fy1,
             Color32 color) {
    // Empty parts are dropped here, so callers need not check for borders of zero or a centre that
    // has shrunk to nothing.
    if (pos.width <= 0.0f || pos.height <= 0.0f) return;
    vh.AddRect(pos, SpriteUV(sprite, fx0, fy0), SpriteUV(sprite, fx1, fy1), color);
}

// Where a ray from the rect's centre at `angle` leaves the rect.
Vector2 BoundaryPoint(const Rect& r, float angle) {
    const Vector2 c = r.center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float cs = std::cos(angle), sn = std::sin(angle);
    // The ray meets a vertical side at hw / |cos| and a horizontal one at hh / |sin|; the nearer
    // hit is on the boundary. A near-zero divisor is skipped, and since sine and cosine are never
    // both near zero, t is always replaced.
    float t = 1e30f;
    if (std::abs(cs) > 1e-7f) t = std::min(t, hw / std::abs(cs));
    if (std::abs(sn) > 1e-7f) t = std::min(t, hh / std::abs(sn));
    return c + Vector2(cs, sn) * t;
}
}  // namespace

Rect FitAspect(const Rect& r, float aspect, Vector2 pivot) {
    if (aspect <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    Rect out = r;
    // A wider ratio than the rect's keeps the width, otherwise the height is kept. For a 200 x 100
    // rect with pivot 0.5, aspect 4 gives height 50 moved up by 25, and aspect 1 gives width 100
    // moved right by 50.
    if (aspect > r.width / r.height) {
        float h = r.width / aspect;
        out.y += (r.height - h) * pivot.y;
        out.height = h;
    } else {
        float w = r.height * aspect;
        out.x += (r.width - w) * pivot.x;
        out.width = w;
    }
    return out;
}

void AddSimple(VertexHelper& vh, const Rect& r, const Sprite* sprite, Color32 color) {
    AddPart(vh, sprite, r, 0, 0, 1, 1, color);
}

void AddSliced(VertexHelper& vh, const Rect& r, const Sprite* sprite, Vector4 border, bool fillCenter,
               Color32 color) {
    // Borders shrink together when the rect is smaller than they are.
    float bl = border.x, bb = border.y, br = border.z, bt = border.w;
    // Borders of 20 and 40 in a width of 30 get k = 0.5 and become 10 and 20, leaving no centre
    // column.
    if (bl + br > r.width && bl + br > 0.0f) {
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0.0f) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const Vector4 tex = sprite ? sprite->border : Vector4(0.0f);
    const Vector2 ssize = SpriteSize(sprite);
    const float sw = ssize.x, sh = ssize.y;
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // The cuts in the sprite use its own border in texels, not the shrunken local one: a left
    // border of 8 in a 32-texel sprite cuts at 0.25. Shrunken corners are therefore scaled down,
    // not cropped.
    const float fx[4] = {0.0f, tex.x / sw, 1.0f - tex.z / sw, 1.0f};
    const float fy[4] = {0.0f, tex.y / sh, 1.0f - tex.w / sh, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            AddPart(vh, sprite, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), fx[i], fy[j], fx[i + 1],
                    fy[j + 1], color);
        }
}

void AddFilledLinear(VertexHelper& vh, const Rect& r, const Sprite* sprite, int axis, int origin,
                     float amount, Color32 color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // With amount 0.25, origin 0 covers 0 to 0.25 and any other origin 0.75 to 1.
    float f0 = origin == 0 ? 0.0f : 1.0f - amount;
    float f1 = origin == 0 ? amount : 1.0f;
    Rect part = r;
    if (axis == 0) {
        part.x = r.x + r.width * f0;
        part.width = r.width * (f1 - f0);
        AddPart(vh, sprite, part, f0, 0.0f, f1, 1.0f, color);
    } else {
        part.y = r.y + r.height * f0;
        part.height = r.height * (f1 - f0);
        AddPart(vh, sprite, part, 0.0f, f0, 1.0f, f1, color);
    }
}

void AddFilledRadial(VertexHelper& vh, const Rect& r, const Sprite* sprite, int origin, bool clockwise,
                     float amount, Color32 color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    // A full turn would start and end at the same point, so a plain quad replaces the fan.
    if (amount >= 1.0f) return AddSimple(vh, r, sprite, color);
    static const float kStart[4] = {-kTwoPi / 4, 0.0f, kTwoPi / 4, kTwoPi / 2};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    // Angles grow counter-clockwise with y upwards, so a clockwise sweep counts down.
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTwoPi;

    // Angles along the sweep where the boundary turns a corner, so the fan follows the rect.
    std::vector<float> steps = {0.0f};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                              std::atan2(-hh, hw)};
    for (float c : corners) {
        float d = (c - start) * dir;  // how far along the sweep this corner lies
        // The distance is wrapped into one turn. On a square with origin 1, clockwise and amount
        // 0.25, the sweep is pi/2: the corner at -pi/4 lies at pi/4 and is kept, while the one at
        // pi/4 wraps to 7pi/4 and is left out.
        d = std::fmod(d, kTwoPi);
        if (d < 0.0f) d += kTwoPi;
        // Corners that coincide with either end are skipped, as they would add triangles of almost
        // no area.
        if (d > 1e-5f && d < sweep - 1e-5f) steps.push_back(d);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());

    auto uvOf = [&](Vector2 p) { return SpriteUV(sprite, (p.x - r.x) / r.width, (p.y - r.y) / r.height); };
    const Vector2 c = r.center();
    const int center = vh.CurrentVertCount();
    vh.AddVert(Vector3(c, 0.0f), color, uvOf(c));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Vector2 p = BoundaryPoint(r, start + dir * steps[i]);
        vh.AddVert(Vector3(p, 0.0f), color, uvOf(p));
        if (i > 0) {
            // Boundary point i has index center + 1 + i, so a is the previous point and b the one
            // just added.
            const int a = center + static_cast<int>(i), b = center + static_cast<int>(i) + 1;
            vh.AddTriangle(center, a, b);
        }
    }
}

}  // namespace engine::ui::detail
