#pragma once
// Mesh builders of the image types. Positions are in the image's local space; texture
// coordinates come from the sprite (or span the white texture when there is none).
#include "engine/render/Texture2D.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui::detail {

// Sprite size in texels (the whole texture when its rect is empty).
Vector2 SpriteSize(const Sprite* sprite);
// Texture coordinate of a point of the sprite given as fractions from its bottom-left.
Vector2 SpriteUV(const Sprite* sprite, float fx, float fy);

}  // namespace engine::ui::detail

namespace engine::ui::detail {

// The largest rect of the given width/height ratio inside `r`, placed by `pivot`.
Rect FitAspect(const Rect& r, float aspect, Vector2 pivot);

void AddSimple(VertexHelper& vh, const Rect& r, const Sprite* sprite, Color32 color);
// border: (left, bottom, right, top) in local units.
void AddSliced(VertexHelper& vh, const Rect& r, const Sprite* sprite, Vector4 border, bool fillCenter,
               Color32 color);
// axis 0 (origin 0 = left, 1 = right) or 1 (origin 0 = bottom, 1 = top).
void AddFilledLinear(VertexHelper& vh, const Rect& r, const Sprite* sprite, int axis, int origin,
                     float amount, Color32 color);
// origin: 0 bottom, 1 right, 2 top, 3 left; clockwise as seen on screen.
void AddFilledRadial(VertexHelper& vh, const Rect& r, const Sprite* sprite, int origin, bool clockwise,
                     float amount, Color32 color);

}  // namespace engine::ui::detail
