/*
 * Works out where a target's marker belongs on screen and links the marker templates to the
 * cameras, the screen and the levels manager. SetPosition projects the target, passes the result
 * to Compute, then turns the chosen pixel into a point for the canvas.
 */
#include "game/levels/WorldObjectConnectorUi.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/screens/ScreensManager.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

WorldObjectMarkerPlacement WorldObjectMarkerPlacement::Compute(engine::Vector3 s, engine::Vector2 size,
                                                               bool canBeOffscreen, float border,
                                                               float distanceToHideTarget) {
    WorldObjectMarkerPlacement out;
    // Behind the camera the projection is mirrored: stick to the other horizontal edge.
    if (s.z < 0.0f) {
        // The zeroed depth fails a positive hide distance, so such a marker shows only through the
        // off-screen case. At x 500 the point moves to the left edge, at half height.
        s.x = s.x > 0.0f ? 0.0f : size.x;
        s.y = size.y * 0.5f;
        s.z = 0.0f;
    }
    out.isOffscreen = canBeOffscreen &&
                      (s.x <= border || s.x >= size.x - border || s.y <= border || s.y >= size.y - border);
    out.screenPoint = s;
    if (out.isOffscreen) {
        // A border wider than half the screen leaves no room; the middle is then the only place.
        const float maxX = std::max(border, size.x - border);
        const float maxY = std::max(border, size.y - border);
        out.screenPoint.x = std::clamp(s.x, std::min(border, maxX), maxX);
        out.screenPoint.y = std::clamp(s.y, std::min(border, maxY), maxY);
        // On a 1920 by 1080 screen with border 80, a point at (960, -20) is clamped to (960, 80);
        // the difference (0, -100) gives -90 degrees, stored as 270. A point exactly on the border
        // has no difference and gets angle 0.
        const float dx = s.x - out.screenPoint.x;
        const float dy = s.y - out.screenPoint.y;
        float angle = std::atan2(dy, dx) * 180.0f / 3.14159265358979f;
        if (angle < 0.0f) angle += 360.0f;
        out.arrowAngle = angle;
    }
    // The hide distance applies to on-screen targets only; an off-screen marker shows at any
    // depth.
    out.isVisible = s.z > distanceToHideTarget || out.isOffscreen;
    return out;
}

namespace detail {

CommonLevel* CurrentLevelForMarkers() {
    CommonLevelsManager* levels =
        CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance() : nullptr;
    return levels ? levels->CurrentLevel() : nullptr;
}

engine::Camera* MarkersGameCamera() {
    GameContainer* container = GameContainer::Instance();
    return container ? container->MainCamera() : nullptr;
}

engine::Camera* MarkersUiCamera() {
    ScreensManager* screens = ScreensManager::HasInstance() ? ScreensManager::Instance() : nullptr;
    return screens ? screens->GuiCamera() : nullptr;
}

engine::Vector3 ProjectForMarker(engine::Camera* camera, const engine::Vector3& world) {
    return camera->WorldToScreenPoint(world);
}

// Asked for at each placement, so a changed window size takes effect at the next one.
engine::Vector2 MarkersScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

engine::Vector3 UiWorldPointForMarker(engine::Camera* uiCamera, const engine::Vector3& screen) {
    // Without a user-interface camera the canvas is an overlay, whose world units are pixels.
    return uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
}

}  // namespace detail

}  // namespace Quorvin
