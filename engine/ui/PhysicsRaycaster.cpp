/*
 * Turns a pointer position into at most one 3D hit by casting a ray from the camera on the same
 * object. Without an active, enabled camera, or while the raycaster itself is inactive, it adds
 * nothing.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/data/Archive.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine::ui {

Camera* PhysicsRaycaster::EventCamera() const {
    if (auto* c = GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (!camera || !IsActive()) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(data.position, 0.0f));
    Physics::SyncTransforms();  // objects moved or made since the last step count too
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance_, eventMask_)) return;
    Transform* t = hit.GetTransform();
    if (!t || !t->GetGameObject()) return;
    RaycastResult r;
    r.gameObject = t->GetGameObject();
    r.module = this;
    r.distance = hit.distance;
    r.worldPosition = hit.point;
    r.worldNormal = hit.normal;
    r.screenPosition = data.position;
    // The index is the number of hits already in the shared list, taken before the push.
    // RaycastComparer uses it as the last tie-break, so of two otherwise equal hits the one added
    // earlier stays first.
    r.index = static_cast<int>(results.size());
    results.push_back(r);
}

}  // namespace engine::ui

namespace engine::ui {

void PhysicsRaycaster::Serialize(Archive& ar) {
    ar.Field("_eventMask", eventMask_, -1);
    ar.Field("_maxDistance", maxDistance_, 1000.0f);
}

}  // namespace engine::ui
