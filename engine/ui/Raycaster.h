#pragma once
// Raycasters find what lies under a pointer. The event system asks every active raycaster and
// orders all hits top-most first: by the raycasters' priorities (overlay canvases above camera
// canvases above the 3D scene), then sorting layer and order, then draw order among UI
// elements, then distance. A physics raycaster for 3D objects implements IRaycaster (usually by
// deriving BaseRaycaster, which registers itself while enabled).
#include <climits>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends hits under data.position (screen pixels).
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const { return nullptr; }
    // Higher is hit first. INT_MIN for raycasters without a priority (3D, world-space canvases).
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
    virtual bool IsRaycasterActive() const = 0;
};

// The raycasters the event system asks, in registration order.
class RaycasterManager {
public:
    static void Add(IRaycaster* raycaster);
    static void Remove(IRaycaster* raycaster);
    static const std::vector<IRaycaster*>& All();
};

// A raycaster component: registered while enabled.
class BaseRaycaster : public UIBehaviour, public IRaycaster {
public:
    bool IsRaycasterActive() const override { return IsActive(); }
    void OnEnable() override { RaycasterManager::Add(this); }
    void OnDisable() override { RaycasterManager::Remove(this); }
};

// Top-most first. Used by the event system; exposed for raycasters that sort their own hits.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

}  // namespace engine::ui
