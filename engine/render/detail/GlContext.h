#pragma once
// A current OpenGL 3.3 core context and the framebuffer the renderer draws into.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <string>

namespace engine::render::detail {

class GlContext {
public:
    virtual ~GlContext() = default;
    virtual bool MakeCurrent() = 0;
    // Framebuffer to draw into: 0 for a window, an FBO offscreen.
    virtual GLuint Framebuffer() const = 0;
    virtual glm::ivec2 DrawableSize() const = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void Present() = 0;
    virtual void SetVSync(bool on) = 0;
    virtual bool VSync() const = 0;
    virtual float Dpi() const { return 96.0f; }
    virtual std::string Kind() const = 0;
};

}  // namespace engine::render::detail
