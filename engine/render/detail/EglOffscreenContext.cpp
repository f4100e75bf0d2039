/*
 * Builds an OpenGL 3.3 core context that needs no window and gives it a framebuffer object of the
 * requested size to draw into. Create runs a fixed chain of display, API, config, context,
 * optional pbuffer, make current, version check and targets, and gives up at the first step that
 * fails. The members start at their "none" values, so the destructor can tear down a half-built
 * object by testing each handle. CreateTargets and DestroyTargets work on whichever context is
 * current, so their callers make this one current first.
 */
#include "engine/render/detail/EglOffscreenContext.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine::render::detail {

namespace {

// Matches a whole name in a space-separated list, since a plain substring search would also accept
// a longer name that starts the same way. Looking for "ab" in "abc ab", the hit at 0 is refused
// because 'c' follows, the search moves on to 2, and the hit at 4 has a space before it and the
// end of the list after it. A null list, which eglQueryString returns on failure, counts as having
// no extensions.
bool HasExtension(const char* list, std::string_view name) {
    if (!list) return false;
    std::string_view all(list);
    size_t pos = 0;
    while ((pos = all.find(name, pos)) != std::string_view::npos) {
        const bool startOk = pos == 0 || all[pos - 1] == ' ';
        const bool endOk = pos + name.size() == all.size() || all[pos + name.size()] == ' ';
        if (startOk && endOk) return true;
        pos += name.size();
    }
    return false;
}

EGLDisplay FindDisplay() {
    // Querying with EGL_NO_DISPLAY asks for client extensions, which are known before any display
    // exists. An EGL without that feature returns null, and the default display is used.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY) return d;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// The display is found once and never terminated: terminating unloads the driver, which costs
// a reload for the next renderer and hides the driver's own process-lifetime allocations from
// the leak checker's module filter. eglInitialize again is a no-op on a live display and
// revives one that someone else terminated.
EGLDisplay OpenDisplay() {
    // A function-local static, so the search runs on the first call only and its result is kept
    // even when it is EGL_NO_DISPLAY. eglInitialize below still runs on each call.
    static const EGLDisplay display = FindDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        Log::Warningf("Offscreen renderer: no EGL display (error 0x{:x})", eglGetError());
        return EGL_NO_DISPLAY;
    }
    return display;
}

}  // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::Create(int width, int height) {
    // Held by a unique_ptr from the start, so each early return below runs the destructor and
    // releases what has been made so far.
    std::unique_ptr<EglOffscreenContext> ctx(new EglOffscreenContext());
    ctx->display_ = OpenDisplay();
    if (ctx->display_ == EGL_NO_DISPLAY) return nullptr;
    // The bound API is per-thread state that eglCreateContext reads, and its default is OpenGL ES,
    // so this has to come before the context is created.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        Log::Warning("Offscreen renderer: EGL cannot bind desktop OpenGL");
        return nullptr;
    }
    const char* ext = eglQueryString(ctx->display_, EGL_EXTENSIONS);
    const bool surfaceless = HasExtension(ext, "EGL_KHR_surfaceless_context");

    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig reports success even when nothing matches, which is why the count is tested
    // as well.
    if (!eglChooseConfig(ctx->display_, configAttribs, &config, 1, &count) || count < 1) {
        // Going on without a config takes both extensions: one to create the context with no
        // config, the other to make it current with no surface, as a pbuffer cannot be created
        // without a config.
        if (!surfaceless || !HasExtension(ext, "EGL_KHR_no_config_context")) {
            Log::Warning("Offscreen renderer: no EGL config for desktop OpenGL");
            return nullptr;
        }
        config = EGL_NO_CONFIG_KHR;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    ctx->context_ = eglCreateContext(ctx->display_, config, EGL_NO_CONTEXT, contextAttribs);
    if (ctx->context_ == EGL_NO_CONTEXT) {
        Log::Warningf("Offscreen renderer: cannot create an OpenGL 3.3 core context (error 0x{:x})",
                      eglGetError());
        return nullptr;
    }
    // Without surfaceless support a context needs some surface to become current. One pixel is
    // enough because drawing goes to the framebuffer object. If the pbuffer cannot be made,
    // surface_ stays EGL_NO_SURFACE and MakeCurrent below reports the failure.
    if (!surfaceless && config != EGL_NO_CONFIG_KHR) {
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        ctx->surface_ = eglCreatePbufferSurface(ctx->display_, config, pbufferAttribs);
    }
    if (!ctx->MakeCurrent()) {
        Log::Warningf("Offscreen renderer: cannot make the context current (error 0x{:x})", eglGetError());
        return nullptr;
    }
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 reads as 33 and
    // 4.6 as 46. It queries the current context, so this must follow MakeCurrent.
    if (epoxy_gl_version() < 33) {
        Log::Warningf("Offscreen renderer: OpenGL {} is below 3.3", epoxy_gl_version());
        return nullptr;
    }
    // Each side is at least 1, so a request for 0 x -5 gives a 1 x 1 target; zero-sized storage
    // would leave the framebuffer incomplete.
    ctx->size_ = {std::max(width, 1), std::max(height, 1)};
    if (!ctx->CreateTargets()) {
        Log::Warning("Offscreen renderer: framebuffer object is incomplete");
        return nullptr;
    }
    return ctx;
}

// The order matters: GL names can be deleted only while their context is current, and a context
// that is still current is merely marked for deletion by eglDestroyContext, so it is released
// first. If it cannot be made current, the names are left to go with the context. The display
// stays initialised for the next user.
EglOffscreenContext::~EglOffscreenContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    if (context_ != EGL_NO_CONTEXT) {
        if (MakeCurrent()) DestroyTargets();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
}

bool EglOffscreenContext::MakeCurrent() {
    // With surfaceless support surface_ is EGL_NO_SURFACE, which eglMakeCurrent then accepts for
    // both draw and read.
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

// Allocates storage at size_, so size_ must be set beforehand. On return the new framebuffer is
// still bound, and on failure the names stay in the members for DestroyTargets to delete.
bool EglOffscreenContext::CreateTargets() {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colorRb_);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    // Depth and stencil share one packed renderbuffer, attached to both points at once to match
    // the GL_DEPTH24_STENCIL8 storage.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return ok;
}

void EglOffscreenContext::DestroyTargets() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
    // Zeroing the names makes a second call harmless and lets CreateTargets fill them again.
    fbo_ = colorRb_ = depthRb_ = 0;
}

void EglOffscreenContext::Resize(int width, int height) {
    const glm::ivec2 size{std::max(width, 1), std::max(height, 1)};
    // Compared after clamping, so going from 0 x 0 to 1 x 1 counts as no change and keeps the
    // current contents. A real change discards the old pixels.
    if (size == size_) return;
    MakeCurrent();
    DestroyTargets();
    size_ = size;
    if (!CreateTargets()) Log::Errorf("Offscreen renderer: cannot resize to {}x{}", size_.x, size_.y);
}

void EglOffscreenContext::Present() {
    // There is no window to swap, so this only pushes queued commands to the driver. The picture
    // stays in the framebuffer object and can still be read back afterwards.
    glFlush();
}

}  // namespace engine::render::detail

#if defined(__SANITIZE_ADDRESS__)
// Mesa's drivers (and the LLVM they JIT with) keep a few allocations for the life of the process;
// they are not ours to free, so the leak checker is told to skip them.
extern "C" const char* __lsan_default_suppressions() {
    // Each line is one pattern, matched as a substring against the module, function and source
    // file names in a leak's allocation stack. One matching frame hides the whole leak, so a block
    // allocated through these libraries on the engine's behalf is hidden too.
    return "leak:libEGL_mesa\nleak:libgallium\nleak:swrast_dri\nleak:kms_swrast_dri\nleak:libLLVM\n"
           "leak:libicuuc\nleak:libglapi\nleak:libdrm\nleak:libGLX_mesa\nleak:libX11\nleak:libdbus\n"
           "leak:libSDL2\n";
}
#endif
