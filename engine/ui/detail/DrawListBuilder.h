#pragma once
// Turns the enabled canvases into draw lists: one per root canvas and one per nested canvas
// that overrides sorting, ordered as they are drawn (world and camera layers, then overlay
// layers, each by sorting order). Consecutive triangles with the same texture and clip
// rectangle share one command.
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine::ui::detail {

void BuildDrawLists(std::vector<CanvasDrawList>& out);

}  // namespace engine::ui::detail
