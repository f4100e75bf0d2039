#pragma once
// GraphicRaycaster: hits the UI elements of its canvas. It takes every enabled graphic that is
// a raycast target, under no canvas group that lets pointers through, inside its masks, whose
// rectangle holds the pointer. Nested canvases with a raycaster of their own are theirs (so
// disabling a page's raycaster stops input to that page at once); nested canvases without one
// belong to this raycaster.
#include "engine/ui/Raycaster.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    void Serialize(engine::Archive& ar);
    // Graphics facing away from the camera are not hit unless this is false.
    bool IgnoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

private:
    Canvas* OwnCanvas() const;
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine::ui
