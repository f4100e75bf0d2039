#pragma once
// The drawing back end behind the render system. Three kinds: a window (SDL2 + OpenGL 3.3 core),
// an offscreen target without any display (EGL, usually Mesa's software rasteriser, drawing into
// a framebuffer object), and the null renderer (no GL at all) for headless runs. Create() falls
// back from window to offscreen to null when a kind cannot be made.
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

#include "engine/base/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class RenderMode { Headless, Offscreen, Windowed };

const char* ToString(RenderMode mode);

struct RenderDeviceOptions {
    RenderMode mode = RenderMode::Windowed;
    int width = 540;  // pixels; portrait by default
    int height = 960;
    bool vsync = true;
    bool resizable = true;
    std::string title = "Quorvin Brawl";
    // Only the exact mode asked for, no fallback (tests that must know what they got).
    bool noFallback = false;
};

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    int culled = 0;
    int targetViews = 0;  // views drawn into render textures
};

class RenderDevice {
public:
    static std::unique_ptr<RenderDevice> Create(const RenderDeviceOptions& options);
    virtual ~RenderDevice() = default;

    virtual RenderMode Mode() const = 0;
    // False for the null renderer: nothing is drawn and ReadPixels gives an empty image.
    virtual bool HasGraphics() const = 0;
    // Size of the drawing target in pixels (the window's drawable size when windowed).
    virtual Vector2Int Size() const = 0;
    // Offscreen and null: resizes the target. Windowed: resizes the window.
    virtual void Resize(int width, int height) = 0;
    virtual void SetVSync(bool on) = 0;
    virtual bool VSync() const = 0;
    // Dots per inch of the display shown on (96 without one).
    virtual float Dpi() const { return 96.0f; }
    // The GL version and renderer strings, or "none".
    virtual std::string Description() const = 0;

    // One frame: BeginFrame, any number of DrawView / DrawScreenQuads / DrawScreenMesh, then
    // EndFrame (which presents a window). ReadPixels between the draws and EndFrame reads this
    // frame. A view with a target texture draws into that texture (made on first use).
    virtual void BeginFrame() = 0;
    virtual void DrawView(const RenderView& view, const RenderScene& scene) = 0;
    virtual void DrawScreenQuads(const std::vector<ScreenQuad>& quads) = 0;
    // Screen-space triangles drawn over everything (mesh overlays; canvases go through DrawView's
    // canvas draws instead); devices without graphics ignore them.
    virtual void DrawScreenMesh(const ScreenMesh& /*mesh*/) {}
    virtual Image ReadPixels() = 0;
    virtual void EndFrame() = 0;

    // Counters of the last frame (reset by BeginFrame).
    const RenderStats& Stats() const { return stats_; }

protected:
    RenderStats stats_;
};

}  // namespace engine
