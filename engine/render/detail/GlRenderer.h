#pragma once
// The OpenGL 3.3 renderer used by both the window and the offscreen target. Every mesh draw is
// instanced (see DrawBatcher), so hundreds of voxel cubes cost a few calls.
#include "engine/render/RenderDevice.h"
#include "engine/render/detail/DrawBatcher.h"
#include "engine/render/detail/GlContext.h"
#include "engine/render/detail/GlProgram.h"

#include <memory>
#include <vector>

namespace engine::render::detail {

class GlRenderer final : public RenderDevice {
public:
    // Null (with a log line) when the shaders cannot be built on this context.
    static std::unique_ptr<GlRenderer> Create(std::unique_ptr<GlContext> context, RenderMode mode);
    ~GlRenderer() override;

    RenderMode Mode() const override { return mode_; }
    bool HasGraphics() const override { return true; }
    glm::ivec2 Size() const override { return context_->DrawableSize(); }
    void Resize(int width, int height) override { context_->Resize(width, height); }
    void SetVSync(bool on) override { context_->SetVSync(on); }
    bool VSync() const override { return context_->VSync(); }
    float Dpi() const override { return context_->Dpi(); }
    std::string Description() const override;

    void BeginFrame() override;
    void DrawView(const RenderView& view, const RenderScene& scene) override;
    void DrawScreenQuads(const std::vector<ScreenQuad>& quads) override;
    void DrawScreenMesh(const ScreenMesh& mesh) override;
    Image ReadPixels() override;
    void EndFrame() override;

    GlContext& Context() { return *context_; }

private:
    void BeginScreenPass(const std::vector<float>& data);
    void SetScreenClip(const Rect& clip);
    void EndScreenPass();
    GlRenderer(std::unique_ptr<GlContext> context, RenderMode mode);
    bool Init();
    GlProgram& MeshProgram(ShaderKind shader, bool skinned);
    void ApplyViewUniforms(GlProgram& program, const RenderView& view, const RenderScene& scene);
    void ClearView(const RenderView& view, const RenderScene& scene);
    void DrawSkybox(const RenderView& view, const Material& skybox);
    void DrawGroups(const RenderView& view, const RenderScene& scene, const glm::ivec4& viewRect);
    void DrawCanvas(const RenderView& view, const RenderScene& scene, const CanvasDraw& canvas,
                    const glm::ivec4& viewRect);
    bool UploadCanvases(const RenderScene& scene);
    bool BindTarget(const RenderView& view);
    void DrawLines(const RenderView& view, const std::vector<DebugLine>& lines);
    void BindTexture(const Texture2D* texture);

    std::unique_ptr<GlContext> context_;
    RenderMode mode_;
    std::shared_ptr<void> token_;  // GPU copies made here are valid while this lives
    GlProgram lit_, unlit_, litSkinned_, unlitSkinned_, sky_, line_, quad_, canvas_;
    GLuint instanceVbo_ = 0;
    GLuint lineVao_ = 0, lineVbo_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    GLuint emptyVao_ = 0;
    GLuint canvasVao_ = 0, canvasVbo_ = 0, canvasEbo_ = 0;
    // The canvas arrays on the GPU: which scene and serial, and whether their indices are sound.
    const RenderScene* uploadedScene_ = nullptr;
    uint64_t uploadedSerial_ = 0;
    bool canvasesValid_ = false;
    unsigned long long viewSerial_ = 0;
    DrawBatcher batcher_;
};

}  // namespace engine::render::detail
