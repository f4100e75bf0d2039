#pragma once
// The engine system that draws every frame (frame step 6): it gathers the enabled renderers,
// the first light, the render settings and the debug lines, draws each enabled camera in depth
// order, then the screen-space overlays (user interface), and writes requested screenshots.
// With the null device (headless) it draws nothing and costs next to nothing.
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/EngineSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderSystem : public EngineSystem {
public:
    using Overlay = std::function<void(std::vector<ScreenQuad>&)>;
    using MeshOverlay = std::function<void(ScreenMesh&)>;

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

    // Screen-space quads appended by overlays are drawn after all cameras, lower order first.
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
    int nextOverlay_ = 1;
    std::vector<std::string> screenshots_;
    std::vector<std::function<void(const Image&)>> captures_;
    bool lastScreenshotOk_ = false;
    bool collectAlways_ = false;
    int appliedVSync_ = -1;
};

}  // namespace engine
