#pragma once
// Walks a canvas tree in draw order (pre-order, siblings in order) and reports every enabled
// graphic with what the tree above it imposes: canvas-group alpha and hit blocking, the mask
// clip rectangle, and the canvas layer it is drawn in. Drawing and raycasting share it, so
// what is hit is what is seen.
#include <functional>

#include "engine/ui/UITypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace engine::ui::detail {

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    // Overlay canvases: world x/y, which are screen pixels. Camera canvases: target pixels, the
    // mask's corners seen through the camera. World-space canvases: world x/y (culling only).
    Rect clip;
    Canvas* layer = nullptr;  // the canvas whose layer draws this subtree
};

// `drawn` is false for the graphic of a mask that hides it (still hit by pointers).
using GraphicVisitor = std::function<void(Graphic*, const WalkState&, bool drawn)>;
// Nested canvases for which this returns true are left out with their subtree.
using CanvasFilter = std::function<bool(Canvas*)>;

void WalkGraphics(GameObject* start, const WalkState& initial, const CanvasFilter& skip,
                  const GraphicVisitor& visit);

// The state that the ancestors of `object` impose on it.
WalkState StateAbove(GameObject* object);

// Axis-aligned x/y bounds of a rect's world corners.
Rect WorldRectOf(const RectTransform* rect);
// Axis-aligned bounds of a rect's corners on `camera`'s target, in pixels.
Rect ScreenRectOf(const RectTransform* rect, const Camera* camera);

}  // namespace engine::ui::detail
