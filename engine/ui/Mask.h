#pragma once
// Masks clip the graphics below them to a rectangle. Mask uses the rectangle of its own
// graphic and can hide that graphic (showMaskGraphic false) while still catching pointers;
// RectMask2D needs no graphic. Clipping is by the axis-aligned screen rectangle of the mask:
// it becomes a scissor rectangle in screen-space canvases, elements wholly outside are culled,
// and pointers outside it miss everything below. In world-space canvases masks only cull.
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Mask : public UIBehaviour {
public:
    void Serialize(engine::Archive& ar);
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public UIBehaviour {
public:
    void Serialize(engine::Archive&) {}  // no fields of its own
    void Awake() override;
};

}  // namespace engine::ui
