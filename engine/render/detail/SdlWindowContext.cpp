#include "engine/render/detail/SdlWindowContext.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string_view>

namespace engine::render::detail {

std::unique_ptr<SdlWindowContext> SdlWindowContext::Create(const std::string& title, int width, int height,
                                                           bool resizable, bool vsync) {
    std::unique_ptr<SdlWindowContext> ctx(new SdlWindowContext());
    // Touch screens report fingers themselves; the mouse events SDL would synthesise from them
    // would count every finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warningf("Window: no video display ({})", SDL_GetError());
        return nullptr;
    }
    ctx->ownsVideo_ = true;
    // Without a display SDL may settle on its offscreen or dummy driver; that is no window for
    // a player, so it counts as "no display" unless someone asked for that driver by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        Log::Warningf("Window: no video display (SDL fell back to its '{}' driver)", name);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Shrink a portrait window that would not fit the desktop, keeping its shape.
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float scale = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (resizable) flags |= SDL_WINDOW_RESIZABLE;
    ctx->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!ctx->window_) {
        Log::Warningf("Window: cannot create a window ({})", SDL_GetError());
        return nullptr;
    }
    ctx->context_ = SDL_GL_CreateContext(ctx->window_);
    if (!ctx->context_) {
        Log::Warningf("Window: cannot create an OpenGL 3.3 core context ({})", SDL_GetError());
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        Log::Warningf("Window: OpenGL {} is below 3.3", epoxy_gl_version());
        return nullptr;
    }
    ctx->SetVSync(vsync);
    return ctx;
}

SdlWindowContext::~SdlWindowContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindowContext::MakeCurrent() {
    return SDL_GL_MakeCurrent(window_, context_) == 0;
}

glm::ivec2 SdlWindowContext::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

void SdlWindowContext::Resize(int width, int height) {
    SDL_SetWindowSize(window_, std::max(width, 1), std::max(height, 1));
}

void SdlWindowContext::Present() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindowContext::SetVSync(bool on) {
    vsync_ = on;
    // Adaptive sync first when asked for vsync; plain vsync when that is refused.
    if (on) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
}

float SdlWindowContext::Dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) return 96.0f;
    return dpi;
}

std::string SdlWindowContext::Kind() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::string("SDL window (") + (driver ? driver : "?") + ")";
}

}  // namespace engine::render::detail
