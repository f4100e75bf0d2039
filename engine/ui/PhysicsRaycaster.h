#pragma once
// PhysicsRaycaster: lets pointers reach 3D objects. Put it on a camera: it casts the pointer's
// ray into the physics world and reports the nearest collider (on the event mask's layers), so
// handlers on a collider's object (or its ancestors) get pointer events like UI elements do.
// UI on overlay and camera canvases is hit before it; world-space canvases compete by distance.
#include "engine/ui/Raycaster.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class PhysicsRaycaster : public BaseRaycaster {
public:
    void Serialize(engine::Archive& ar);
    // Layers hit (bit per layer; all by default).
    int EventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;

private:
    int eventMask_ = -1;
    float maxDistance_ = 1000.0f;
};

}  // namespace engine::ui
