/*
 * Finds where a screen point lands on a rectangle and converts points between screen, world and
 * local space. The screen queries build on one another: the containment test asks for a local
 * point, which asks for a world point, which intersects a ray with the rect's plane. A null camera
 * means that world and screen coordinates coincide, so points pass through unprojected.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalker.h"

namespace engine::ui {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
    // Without a camera the ray starts far in front and runs along +z, so its x and y stay those of
    // the screen point. A rect at z = 0 facing it is met at t = 100000.
    Ray r;
    r.origin = Vector3(screenPoint, -100000.0f);
    r.direction = Vector3(0.0f, 0.0f, 1.0f);
    return r;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3(screenPoint, 0.0f);
    if (!rect) return false;
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect->Rotation() * Vector3(0.0f, 0.0f, -1.0f);
    const float denom = glm::dot(ray.direction, normal);
    // A rect seen edge-on would divide by nearly zero; worldPoint then keeps the screen point at z
    // = 0.
    if (std::abs(denom) < 1e-7f) return false;
    const float t = glm::dot(rect->Position() - ray.origin, normal) / denom;
    worldPoint = ray.origin + ray.direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2(0.0f);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return Vector2(worldPoint);
}

// Here rect must not be null, whereas the ScreenPoint functions return false for it.
Vector2 RectTransformUtility::WorldToLocalPoint(const RectTransform* rect, Vector3 worldPoint) {
    return Vector2(rect->InverseTransformPoint(worldPoint));
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rect) {
    const Canvas* canvas = Canvas::Of(rect->GetGameObject());
    if (canvas && canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceCamera)
        return detail::ScreenRectOf(rect, canvas->EventCamera());
    return detail::WorldRectOf(rect);
}

}  // namespace engine::ui
