#pragma once
// Conversions between screen pixels, world space and a rect's local space. `camera` is the
// event camera of the canvas (null for screen-space canvases, whose world is screen pixels).
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITypes.h"

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point meets the rect's plane, in its local space. False when the ray
    // runs parallel to the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // A world point in a rect's local space (its x/y).
    static Vector2 WorldToLocalPoint(const RectTransform* rect, Vector3 worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // The rect's screen-space bounds.
    static Rect PixelAdjustRect(const RectTransform* rect);
};

}  // namespace engine::ui
