/*
 * Picks and creates the drawing back end, stepping down from window to offscreen to no graphics.
 * The helpers pair a context with a GlRenderer, and Create tries them in order.
 */
#include "engine/render/RenderDevice.h"

#include "engine/base/Log.h"
#include "engine/render/detail/EglOffscreenContext.h"
#include "engine/render/detail/GlRenderer.h"
#include "engine/render/detail/NullRenderer.h"
#include "engine/render/detail/SdlWindowContext.h"

namespace engine {

const char* ToString(RenderMode mode) {
    switch (mode) {
        case RenderMode::Headless:
            return "headless";
        case RenderMode::Offscreen:
            return "offscreen";
        case RenderMode::Windowed:
            return "windowed";
    }
    return "?";
}

namespace {

std::unique_ptr<RenderDevice> MakeWindowed(const RenderDeviceOptions& o) {
    auto ctx = render::detail::SdlWindowContext::Create(o.title, o.width, o.height, o.resizable, o.vsync);
    return render::detail::GlRenderer::Create(std::move(ctx), RenderMode::Windowed);
}

std::unique_ptr<RenderDevice> MakeOffscreen(const RenderDeviceOptions& o) {
    auto ctx = render::detail::EglOffscreenContext::Create(o.width, o.height);
    return render::detail::GlRenderer::Create(std::move(ctx), RenderMode::Offscreen);
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceOptions& options) {
    std::unique_ptr<RenderDevice> r;
    // A local copy of the requested mode drives the fallback: each failed step lowers it, and the
    // next block then matches. With noFallback it stays as asked, so the later blocks are skipped
    // and the result is null.
    RenderMode mode = options.mode;
    if (mode == RenderMode::Windowed) {
        r = MakeWindowed(options);
        if (!r && !options.noFallback) {
            Log::Warning("Renderer: no window could be opened; drawing offscreen instead");
            mode = RenderMode::Offscreen;
        }
    }
    if (!r && mode == RenderMode::Offscreen) {
        r = MakeOffscreen(options);
        if (!r && !options.noFallback) {
            Log::Warning("Renderer: no offscreen OpenGL either; running without graphics");
            mode = RenderMode::Headless;
        }
    }
    // Reached by request or after both GL attempts failed; it needs no context, just the size.
    if (!r && mode == RenderMode::Headless)
        r = std::make_unique<render::detail::NullRenderer>(options.width, options.height);
    // Logs the device's own mode, which after a fallback differs from options.mode.
    if (r) Log::Infof("Renderer: {} ({})", ToString(r->Mode()), r->Description());
    return r;
}

}  // namespace engine
