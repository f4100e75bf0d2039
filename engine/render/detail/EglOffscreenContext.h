#pragma once
// An OpenGL context with no display: EGL on Mesa's surfaceless platform (a 1x1 pbuffer on other
// EGL displays), drawing into a colour + depth framebuffer object.
#include "engine/render/detail/GlContext.h"

#include <epoxy/egl.h>

#include <memory>

namespace engine::render::detail {

class EglOffscreenContext final : public GlContext {
public:
    // Null (with a log line saying why) when no context can be made.
    static std::unique_ptr<EglOffscreenContext> Create(int width, int height);
    ~EglOffscreenContext() override;

    bool MakeCurrent() override;
    GLuint Framebuffer() const override { return fbo_; }
    glm::ivec2 DrawableSize() const override { return size_; }
    void Resize(int width, int height) override;
    void Present() override;
    void SetVSync(bool on) override { vsync_ = on; }
    bool VSync() const override { return vsync_; }
    std::string Kind() const override { return "EGL offscreen"; }

private:
    EglOffscreenContext() = default;
    bool CreateTargets();
    void DestroyTargets();

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    GLuint fbo_ = 0;
    GLuint colorRb_ = 0;
    GLuint depthRb_ = 0;
    glm::ivec2 size_{0};
    bool vsync_ = false;
};

}  // namespace engine::render::detail
