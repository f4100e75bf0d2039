#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context drawing into the default framebuffer.
#include "engine/render/detail/GlContext.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine::render::detail {

class SdlWindowContext final : public GlContext {
public:
    // Null (with a log line saying why) when there is no display or no suitable GL.
    static std::unique_ptr<SdlWindowContext> Create(const std::string& title, int width, int height,
                                                    bool resizable, bool vsync);
    ~SdlWindowContext() override;

    bool MakeCurrent() override;
    GLuint Framebuffer() const override { return 0; }
    glm::ivec2 DrawableSize() const override;
    void Resize(int width, int height) override;
    void Present() override;
    void SetVSync(bool on) override;
    bool VSync() const override { return vsync_; }
    float Dpi() const override;
    std::string Kind() const override;

    SDL_Window* Window() const { return window_; }

private:
    SdlWindowContext() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = true;
    bool ownsVideo_ = false;
};

}  // namespace engine::render::detail
