#pragma once
// Canvas: the root of a tree of UI elements that is drawn and hit as one. A root canvas in
// screen space covers the screen: its rectangle is the screen size divided by the scale factor
// (set by a CanvasScaler), so element coordinates are reference units and world coordinates
// are screen pixels (origin bottom-left, y up). A world-space canvas is a flat object in the
// scene, seen through its camera.
//
// A screen-space camera canvas with a camera is placed in that camera's world: facing it, at the
// plane distance, scaled so that it fills the camera's view; it is drawn in that camera's pass
// (sorted with its transparent geometry, tested against its depth) and hit through it, so the
// camera's conversions and RectTransformUtility agree on where its elements are. Without a
// camera it behaves as an overlay canvas. World-space canvases are drawn by every camera that
// sees their layer, sorted with transparent geometry, and hit through their world camera.
// Overlay canvases are drawn after every camera.
// A nested canvas draws with its parent unless it overrides sorting; then it is drawn as a
// separate layer ordered by its own sorting order.
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
inline std::span<const engine::EnumName<RenderMode>> EnumNames(RenderMode) {
    static constexpr engine::EnumName<RenderMode> names[] = {
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"}};
    return names;
}

class Canvas : public UIBehaviour {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // Own order when root or overriding; otherwise the parent canvas's.
    int SortingOrder() const;
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // The nearest enabled canvas above this one.
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas that draws this one as its own layer: itself when root or overriding sorting.
    Canvas* SortingCanvas() const;
    bool IsScreenSpace() const { return RootCanvas()->renderMode_ != RenderMode::WorldSpace; }
    // How the root canvas is really drawn: a camera canvas without a camera is an overlay.
    RenderMode EffectiveRenderMode() const;
    // World coordinates are screen pixels (overlay canvases and camera canvases without a camera).
    bool InScreenPixels() const { return EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay; }
    // The camera events are hit through: the world camera of world-space and camera canvases;
    // none for overlay canvases.
    Camera* EventCamera() const;
    // Pixels of the screen per canvas unit that text is rasterised at: the scale factor in
    // screen space; for a world-space canvas, what one unit covers on its camera's screen
    // (rounded to half powers of two, 1/4..4), so its text is as sharp as on a screen canvas.
    float TextPixelsPerUnit() const;
    // Index of the root canvas in draw order (world and camera canvases first, then overlays).
    int RenderOrder() const;

    // Fits a screen-space root canvas to the screen and the current scale factor.
    void UpdateRootRect();

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& AllCanvases();
    // Enabled root canvases in draw order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Brings every canvas up to date now: root rectangles, then the layout pass.
    static void ForceUpdateCanvases();

    // The enabled canvas that `object` belongs to (nearest at or above it).
    static Canvas* Of(const GameObject* object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    // The mode this canvas draws in as a root: a camera canvas without a camera is an overlay.
    RenderMode ModeAsRoot() const;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float worldTextPixelsPerUnit_ = 1.0f;

    void PlaceInCameraWorld(RectTransform* rt, const Camera& camera);
    void UpdateWorldTextScale();
};

}  // namespace engine::ui
