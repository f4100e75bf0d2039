#pragma once
// The engine system that draws every frame (frame step 6): it gathers the enabled renderers,
// the first light, the render settings, the debug lines and what scene contributors add (the
// user interface's canvas meshes), then draws the cameras that render into textures, then the
// screen cameras, each in depth order; then the overlay pass (screen-space canvases and what is
// nested under them, in screen pixels) and the screen-space quad overlays; and writes requested
// screenshots. With the null device (headless) it draws nothing and costs next to nothing.
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/EngineSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

class RenderSystem : public EngineSystem {
public:
    using Overlay = std::function<void(std::vector<ScreenQuad>&)>;
    using MeshOverlay = std::function<void(ScreenMesh&)>;
    using SceneContributor = std::function<void(RenderScene&)>;

    explicit RenderSystem(const RenderDeviceOptions& options);
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    RenderDevice& Device() { return *device_; }
    RenderMode Mode() const { return device_->Mode(); }
    const RenderStats& Stats() const { return device_->Stats(); }
    // What the last frame handed the device (tests look at it in headless runs too).
    const RenderScene& LastScene() const { return scene_; }
    // Gather the scene even without graphics (tests of what would be drawn).
    void SetCollectWithoutGraphics(bool on) { collectAlways_ = on; }

    // Writes a PNG of this frame's picture once it is drawn. Logs when there is no picture
    // (null device) or the file cannot be written.
    void RequestScreenshot(std::string path);
    // Hands this frame's picture to `fn` once drawn (an empty image without graphics).
    void CaptureNextFrame(std::function<void(const Image&)> fn);
    bool LastScreenshotWritten() const { return lastScreenshotOk_; }

    // Called while the frame's scene is gathered, after the renderers, to add to it (canvases).
    int AddSceneContributor(SceneContributor contributor);
    void RemoveSceneContributor(int id);

    // The cameras of a frame in the order they draw: those with a target texture first, then
    // the screen cameras; each group by increasing depth, equal depths in the order enabled.
    static std::vector<Camera*> CamerasInDrawOrder();
    // The view of the overlay pass for a target of `size` pixels.
    static RenderView MakeOverlayView(Vector2Int size);

    // Screen-space quads appended by overlays are drawn after all cameras, lower order first;
    // the overlay pass sits between negative and non-negative orders.
    int AddOverlay(Overlay overlay, int order = 0);
    // Screen-space triangles (the user interface), drawn in order among the quad overlays.
    int AddMeshOverlay(MeshOverlay overlay, int order = 0);
    void RemoveOverlay(int id);

    void OnFrameStart() override;
    void OnRender() override;

private:
    void Collect();
    void Hook();

    std::unique_ptr<RenderDevice> device_;
    RenderScene scene_;
    std::vector<ScreenQuad> quads_;
    struct OverlayEntry {
        int id;
        int order;
        Overlay fn;
        MeshOverlay meshFn;
    };
    ScreenMesh mesh_;
    std::vector<OverlayEntry> overlays_;
    std::vector<std::pair<int, SceneContributor>> contributors_;
    int nextOverlay_ = 1;
    std::vector<std::string> screenshots_;
    std::vector<std::function<void(const Image&)>> captures_;
    bool lastScreenshotOk_ = false;
    bool collectAlways_ = false;
    int appliedVSync_ = -1;
};

}  // namespace engine
