#pragma once
// What the UI hands the renderer each frame: per canvas layer, the vertices of every visible
// graphic in draw order (sibling order, parents before children) and commands that say which
// texture and clip rectangle each run of indices uses. Screen-space layers are in screen pixels
// (origin bottom-left, y up) and clip rectangles are scissor rectangles in the same space;
// camera canvases are in their camera's world, clipped in the pixels that camera draws;
// world-space layers are in world units and are not clipped (masks only cull there).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

struct UIDrawCommand {
    std::shared_ptr<Texture2D> texture;  // never null
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    Rect clipRect;
};

struct CanvasDrawList {
    Ref<Canvas> canvas;  // the root canvas or the nested canvas that overrides sorting
    RenderMode mode = RenderMode::ScreenSpaceOverlay;  // as drawn (Canvas::EffectiveRenderMode)
    Ref<Camera> camera;                                // camera canvases: the camera drawing it
    int sortingOrder = 0;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;
    int graphicCount = 0;  // graphics that contributed vertices
};

}  // namespace engine::ui
