/*
 * Draws a scene view by view into the context's framebuffer or a texture target, then lays
 * screen-space quads and meshes on top. A frame runs BeginFrame, DrawView for each view, the
 * screen passes, then EndFrame. Inside DrawView the target is bound, the rectangle cleared, the
 * batcher fills groups and instances, and DrawGroups walks them in order, handing canvas layers to
 * DrawCanvas. GL state is shared by all passes, so each sets what it depends on and resets
 * blending and depth writes afterwards. viewSerial_ tells the programs when their per-view
 * uniforms are out of date.
 */
#include "engine/render/detail/GlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Skinning.h"
#include "engine/render/detail/GlResources.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

namespace engine::render::detail {

namespace {

// Rounds the edges rather than the size, so rectangles that share an edge still meet after
// rounding. Edges at 10.4 and 20.8 become 10 and 21, a width of 11, and a neighbour starting at
// 20.8 also starts at 21. An inverted rectangle gets size 0. The result is x, y, width, height.
glm::ivec4 RoundRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context, RenderMode mode)
    : context_(std::move(context)), mode_(mode), token_(std::make_shared<int>(0)) {}

std::unique_ptr<GlRenderer> GlRenderer::Create(std::unique_ptr<GlContext> context, RenderMode mode) {
    // Ownership of the context passes in here. If Init fails, the renderer and the context it
    // holds are both destroyed and the caller gets null.
    if (!context) return nullptr;
    std::unique_ptr<GlRenderer> r(new GlRenderer(std::move(context), mode));
    if (!r->Init()) return nullptr;
    return r;
}

GlRenderer::~GlRenderer() {
    // Resources still hung on meshes and textures must not touch GL once the context is gone.
    token_.reset();
    // Deleting GL names acts on the current context, so without this context the deletes are
    // skipped rather than aimed at another one.
    if (!context_->MakeCurrent()) return;
    const GLuint buffers[] = {instanceVbo_, lineVbo_, quadVbo_, canvasVbo_, canvasEbo_};
    glDeleteBuffers(5, buffers);
    const GLuint arrays[] = {lineVao_, quadVao_, emptyVao_, canvasVao_};
    glDeleteVertexArrays(4, arrays);
}

// Builds the programs and vertex layouts that later calls take for granted. The && chain stops at
// the first program that fails, so the log names that one only.
bool GlRenderer::Init() {
    if (!context_->MakeCurrent()) return false;
    const bool ok =
        lit_.Build("Lit", MeshVertexShader(), MeshFragmentShader(), "#define LIT\n") &&
        unlit_.Build("Unlit", MeshVertexShader(), MeshFragmentShader()) &&
        litSkinned_.Build("LitSkinned", MeshVertexShader(), MeshFragmentShader(),
                          "#define LIT\n#define SKINNED\n") &&
        unlitSkinned_.Build("UnlitSkinned", MeshVertexShader(), MeshFragmentShader(), "#define SKINNED\n") &&
        sky_.Build("Skybox", SkyboxVertexShader(), SkyboxFragmentShader()) &&
        line_.Build("Lines", LineVertexShader(), LineFragmentShader()) &&
        quad_.Build("ScreenQuads", QuadVertexShader(), QuadFragmentShader()) &&
        canvas_.Build("Canvas", CanvasVertexShader(), QuadFragmentShader());
    if (!ok) {
        Log::Error("Renderer: the engine shaders do not build on this OpenGL");
        return false;
    }
    // Uniform values stay with the program, so the sampler is pointed at unit 0 once; BindTexture
    // uses the same unit for each texture.
    for (GlProgram* p : {&lit_, &unlit_, &litSkinned_, &unlitSkinned_, &quad_, &canvas_}) {
        p->Use();
        glUniform1i(p->Uniform("u_MainTex"), 0);
    }
    // Only the buffer is made here. Its attribute pointers depend on the mesh and the group, so
    // DrawGroups sets them before each draw.
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(kAttribPosition);
    // Seven floats per vertex, x y z then r g b a: a stride of 28 bytes with colour at byte 12.
    // DrawLines must write its data in this order.
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 7, nullptr);
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 7,
                          reinterpret_cast<const void*>(sizeof(float) * 3));
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glEnableVertexAttribArray(kAttribPosition);
    // Eight floats per vertex, x y, u v, r g b a: a stride of 32 bytes with uv at byte 8 and
    // colour at byte 16. Both DrawScreenQuads and DrawScreenMesh fill this layout.
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 8, nullptr);
    glEnableVertexAttribArray(kAttribUV);
    glVertexAttribPointer(kAttribUV, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 8,
                          reinterpret_cast<const void*>(sizeof(float) * 2));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 8,
                          reinterpret_cast<const void*>(sizeof(float) * 4));
    // A core profile refuses to draw with no vertex array bound, even when no attribute is read.
    // The skybox draw uses this one.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &canvasVao_);
    glGenBuffers(1, &canvasVbo_);
    glGenBuffers(1, &canvasEbo_);
    glBindVertexArray(canvasVao_);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
    // The element buffer binding is stored in the vertex array, so it has to come after canvasVao_
    // is bound. The array buffer is instead captured by each glVertexAttribPointer call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasEbo_);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<const void*>(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(kAttribUV);
    glVertexAttribPointer(kAttribUV, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<const void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(kAttribColor);
    // Colour is four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CanvasVertex),
                          reinterpret_cast<const void*>(offsetof(CanvasVertex, color)));
    glBindVertexArray(0);
    // Meshes without a colour stream read the current attribute value: white.
    glVertexAttrib4f(kAttribColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glFrontFace(GL_CW);  // mesh front faces appear clockwise on screen (see Mesh)
    // Empties the GL error queue, so a later glGetError does not return an error left over from
    // setup.
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
}

std::string GlRenderer::Description() const {
    const auto str = [](GLenum e) {
        const auto* s = reinterpret_cast<const char*>(glGetString(e));
        // glGetString may return null, from which a std::string cannot be built.
        return std::string(s ? s : "?");
    };
    return context_->Kind() + ": OpenGL " + str(GL_VERSION) + " on " + str(GL_RENDERER);
}

GlProgram& GlRenderer::MeshProgram(ShaderKind shader, bool skinned) {
    if (shader == ShaderKind::Lit) return skinned ? litSkinned_ : lit_;
    return skinned ? unlitSkinned_ : unlit_;
}

void GlRenderer::BeginFrame() {
    stats_ = {};
    // Forces the first canvas of the frame to upload again. A scene in a new frame can sit at the
    // same address as the last one, so pointer and serial alone are trusted only within a frame.
    uploadedScene_ = nullptr;
    context_->MakeCurrent();
    const glm::ivec2 size = context_->DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, context_->Framebuffer());
    // glClear obeys the scissor box and the depth mask, so both are reset here; otherwise a clip
    // left by an earlier pass would keep part of the old picture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Uniforms belong to a program, so each program is brought up to date the first time a view uses
// it and skipped for the rest of that view. The program must already be in use, because glUniform
// calls write to the current one.
void GlRenderer::ApplyViewUniforms(GlProgram& p, const RenderView& view, const RenderScene& scene) {
    if (p.appliedView == viewSerial_) return;
    p.appliedView = viewSerial_;
    const glm::mat4 vp = view.projection * view.view;
    glUniformMatrix4fv(p.Uniform("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniformMatrix4fv(p.Uniform("u_View"), 1, GL_FALSE, glm::value_ptr(view.view));
    const EnvironmentSettings& env = scene.environment;
    glUniform4fv(p.Uniform("u_Ambient"), 1, glm::value_ptr(env.ambientLight.ToVector4()));
    // Only the first light in the scene is used. With none, the colour is black and the direction
    // a harmless straight down; a direction of almost zero length also keeps that default instead
    // of being divided by zero.
    glm::vec3 dir(0.0f, -1.0f, 0.0f), color(0.0f);
    if (!scene.lights.empty()) {
        const auto& l = scene.lights.front();
        const float len = glm::length(l.direction);
        if (len > 1e-6f) dir = l.direction / len;
        color = l.color * l.intensity;
    }
    glUniform3fv(p.Uniform("u_LightDir"), 1, glm::value_ptr(dir));
    glUniform3fv(p.Uniform("u_LightColor"), 1, glm::value_ptr(color));
    // Disabled fog is sent as mode 0, so the colour and parameters below can be set regardless.
    glUniform1i(p.Uniform("u_FogMode"), env.fog.enabled ? static_cast<int>(env.fog.mode) : 0);
    glUniform4fv(p.Uniform("u_FogColor"), 1, glm::value_ptr(env.fog.color.ToVector4()));
    glUniform3f(p.Uniform("u_FogParams"), env.fog.density, env.fog.startDistance, env.fog.endDistance);
}

void GlRenderer::ClearView(const RenderView& view, const RenderScene& scene) {
    // With depth writes off, glClear would leave the depth buffer as it was. The scissor box set
    // by DrawView limits the clears below to the view's rectangle.
    glDepthMask(GL_TRUE);
    const Color bg = view.backgroundColor;
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox: {
            const Material* sky = scene.environment.skybox.get();
            // A missing skybox, or a material that uses another shader, falls back to the
            // background colour, so old pixels do not stay behind.
            if (sky && sky->Shader() == ShaderKind::Skybox) {
                glClear(GL_DEPTH_BUFFER_BIT);
                DrawSkybox(view, *sky);
            } else {
                glClearColor(bg.r, bg.g, bg.b, bg.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            break;
        }
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colour already drawn and resets depth, so this view lands on top of earlier
        // ones.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlRenderer::DrawSkybox(const RenderView& view, const Material& sky) {
    const auto colour = [&](const char* name) {
        // A sky colour that the material does not define takes the material's main colour, so a
        // plain material gives a sky of one colour.
        return sky.HasProperty(name) ? sky.GetColor(name) : sky.Color();
    };
    sky_.Use();
    // Rotation only: the sky is infinitely far away.
    const glm::mat4 rot = glm::mat4(glm::mat3(view.view));
    // The inverse leads from clip space back to world space. Since rot has no translation, moving
    // the camera leaves the sky unchanged.
    const glm::mat4 inv = glm::inverse(view.projection * rot);
    glUniformMatrix4fv(sky_.Uniform("u_InvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform4fv(sky_.Uniform("u_TopColor"), 1, glm::value_ptr(colour("_TopColor").ToVector4()));
    glUniform4fv(sky_.Uniform("u_HorizonColor"), 1, glm::value_ptr(colour("_HorizonColor").ToVector4()));
    glUniform4fv(sky_.Uniform("u_BottomColor"), 1, glm::value_ptr(colour("_BottomColor").ToVector4()));
    const float e = sky.HasProperty("_Exponent") ? sky.GetFloat("_Exponent") : 1.0f;
    glUniform1f(sky_.Uniform("u_Exponent"), e);
    // Turning the depth test off also stops depth writes, so the freshly cleared depth stays at
    // its clear value for the geometry. This state is not restored; the passes that follow set
    // their own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void GlRenderer::BindTexture(const Texture2D* texture) {
    // A null texture is replaced by the white one, so the sampler is never left with whatever the
    // previous draw bound.
    const Texture2D& t = texture ? *texture : *Texture2D::White();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, AcquireTexture(t, token_));
}

// Draws the batcher's groups strictly in their given order, which blending relies on. Each group
// is one instanced draw of a submesh, or a canvas layer passed on to DrawCanvas. viewRect is the
// current scissor box, which DrawCanvas narrows for its masks.
void GlRenderer::DrawGroups(const RenderView& view, const RenderScene& scene, const glm::ivec4& viewRect) {
    const auto& groups = batcher_.Groups();
    const auto& instances = batcher_.Instances();
    if (groups.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // The instances of all groups go up in one buffer; each group later points its attributes at
    // its own part, starting at g.first.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawBatcher::Instance)),
                 instances.data(), GL_STREAM_DRAW);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    GlProgram* current = nullptr;
    for (const DrawBatcher::Group& g : groups) {
        if (g.canvas) {
            DrawCanvas(view, scene, *g.canvas, viewRect);
            // DrawCanvas switches programs, so the next mesh group must see a different current
            // program and call Use again.
            current = &canvas_;
            continue;
        }
        // The overlay pass has no depth to test against: what comes later is on top.
        if (view.overlay)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        const GlMesh& mesh = AcquireMesh(*g.mesh, token_);
        // Skips meshes with nothing to draw and groups whose submesh number is past the end of the
        // list.
        if (mesh.empty || g.subMesh >= static_cast<int>(mesh.subMeshes.size())) continue;
        // The skinned program needs bone data in the mesh as well as in the group; if either is
        // missing, the mesh is drawn rigid.
        const bool skinned = g.skinned && mesh.skinned;
        GlProgram& program = MeshProgram(g.material->Shader(), skinned);
        if (&program != current) {
            program.Use();
            current = &program;
        }
        ApplyViewUniforms(program, view, scene);
        switch (g.material->Blend()) {
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                break;
            // Blended surfaces are tested against depth but do not write it, so they cannot hide
            // one drawn later behind them. For source 0.5 at alpha 0.5 over 0.4, Transparent gives
            // 0.25 + 0.2 = 0.45, while Additive keeps the whole background and gives 0.65.
            case BlendMode::Transparent:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                glDepthMask(GL_FALSE);
                break;
        }
        BindTexture(g.material->MainTexture().get());
        // Packs the texture scale into xy and the offset into zw.
        const glm::vec4 st(g.material->MainTextureScale(), g.material->MainTextureOffset());
        glUniform4fv(program.Uniform("u_TexST"), 1, glm::value_ptr(st));
        if (skinned) {
            // Larger skeletons are cut to kMaxSkinBones, so the upload never exceeds that many
            // matrices.
            const int n = std::clamp(g.boneCount, 1, kMaxSkinBones);
            glUniformMatrix4fv(program.Uniform("u_Bones"), n, GL_FALSE, glm::value_ptr(g.bones[0]));
            glUniform1i(program.Uniform("u_BoneCount"), n);
        }
        glBindVertexArray(mesh.vao);
        // glVertexAttribPointer captures the buffer bound at that moment and stores it in the
        // bound vertex array. Both must be bound here, as AcquireMesh or a canvas may have changed
        // them.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // OpenGL 3.3 has no base-instance draw, so the group's first instance is built into the
        // pointers instead. With g.first = 3, they start three instance sizes into the buffer.
        const size_t base = static_cast<size_t>(g.first) * sizeof(DrawBatcher::Instance);
        for (GLuint col = 0; col < 4; ++col) {
            // A mat4 attribute takes four consecutive slots, one per column of 16 bytes, so column
            // 2 is read 32 bytes into the instance.
            const GLuint slot = kAttribInstanceModel + col;
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(DrawBatcher::Instance),
                                  reinterpret_cast<const void*>(base + sizeof(glm::vec4) * col));
            // A divisor of 1 advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(slot, 1);
        }
        glEnableVertexAttribArray(kAttribInstanceColor);
        glVertexAttribPointer(kAttribInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(DrawBatcher::Instance),
                              reinterpret_cast<const void*>(base + offsetof(DrawBatcher::Instance, color)));
        glVertexAttribDivisor(kAttribInstanceColor, 1);
        const SubMeshDescriptor& sub = mesh.subMeshes[static_cast<size_t>(g.subMesh)];
        // The index offset is in bytes: an indexStart of 6 becomes 24 with 32-bit indices.
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(sub.indexStart) * sizeof(uint32_t)),
            static_cast<GLsizei>(g.count));
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(g.count);
        // Counts the triangles of all copies: 36 indices drawn 10 times add 120.
        stats_.triangles += static_cast<int>(sub.indexCount / 3 * g.count);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Uploads the scene's canvas geometry once and reuses it for later canvas layers and views while
// scene and serial stay the same. A failed check is remembered too, so the error is logged once
// rather than for each layer.
bool GlRenderer::UploadCanvases(const RenderScene& scene) {
    if (uploadedScene_ == &scene && uploadedSerial_ == scene.canvasSerial) return canvasesValid_;
    uploadedScene_ = &scene;
    uploadedSerial_ = scene.canvasSerial;
    const size_t n = scene.canvasVertices.size();
    canvasesValid_ = true;
    // glDrawElements does not check indices against the vertex buffer, so they are checked here
    // before anything is uploaded. One bad index drops all canvases of the scene, since the runs
    // share these buffers.
    for (uint32_t i : scene.canvasIndices)
        if (i >= n) {
            Log::Errorf("Renderer: canvas index {} is outside the {} canvas vertices; canvases not drawn", i,
                        n);
            canvasesValid_ = false;
            return false;
        }
    // Must be bound before the element buffer below, or that binding would be written into another
    // vertex array.
    glBindVertexArray(canvasVao_);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(CanvasVertex)),
                 scene.canvasVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(scene.canvasIndices.size() * sizeof(uint32_t)),
                 scene.canvasIndices.data(), GL_STREAM_DRAW);
    return true;
}

// A canvas layer among the view's groups: blended, tested against the depth of the geometry
// drawn so far (outside the overlay pass) but never writing depth, each run clipped to its mask.
void GlRenderer::DrawCanvas(const RenderView& view, const RenderScene& scene, const CanvasDraw& cd,
                            const glm::ivec4& viewRect) {
    if (!UploadCanvases(scene)) return;
    canvas_.Use();
    // The same serial check as in ApplyViewUniforms, but the view-projection matrix is the only
    // per-view value set for canvases.
    if (canvas_.appliedView != viewSerial_) {
        canvas_.appliedView = viewSerial_;
        const glm::mat4 vp = view.projection * view.view;
        glUniformMatrix4fv(canvas_.Uniform("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    }
    glBindVertexArray(canvasVao_);
    if (view.overlay) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(GL_FALSE);
    // Canvas triangles are drawn whichever way they wind, so mirrored or rotated elements stay
    // visible.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Widened to size_t before adding, so a large firstRun cannot wrap around; the end is then cut
    // to the runs that exist.
    const size_t end = std::min<size_t>(scene.canvasRuns.size(), size_t{cd.firstRun} + cd.runCount);
    for (size_t i = cd.firstRun; i < end; ++i) {
        const ScreenMeshRun& run = scene.canvasRuns[i];
        // Ignores empty runs and those reaching past the uploaded indices.
        if (run.indexCount == 0 || size_t{run.firstIndex} + run.indexCount > scene.canvasIndices.size())
            continue;
        glm::ivec4 s = viewRect;
        if (run.clip.width > 0.0f && run.clip.height > 0.0f) {
            const glm::ivec4 c = RoundRect(run.clip);
            // Intersects the mask with the view, so a canvas cannot paint outside its rectangle. A
            // mask over x 10 to 50 in a view over x 30 to 100 leaves 30 to 50, a width of 20. A
            // run with no overlap is skipped, because its width or height would be zero or
            // negative.
            const int x0 = std::max(c.x, viewRect.x), y0 = std::max(c.y, viewRect.y);
            const int x1 = std::min(c.x + c.z, viewRect.x + viewRect.z);
            const int y1 = std::min(c.y + c.w, viewRect.y + viewRect.w);
            if (x1 <= x0 || y1 <= y0) continue;
            s = {x0, y0, x1 - x0, y1 - y0};
        }
        glScissor(s.x, s.y, s.z, s.w);
        // A texture cannot be read while it is drawn into.
        BindTexture(run.texture == view.target ? nullptr : run.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(size_t{run.firstIndex} * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(run.indexCount / 3);
    }
    // The scissor test stays on for the rest of the view, so the full rectangle is put back;
    // otherwise the next group would be clipped to the last mask.
    glScissor(viewRect.x, viewRect.y, viewRect.z, viewRect.w);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

bool GlRenderer::BindTarget(const RenderView& view) {
    if (!view.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, context_->Framebuffer());
        return true;
    }
    const GlRenderTarget& rt = AcquireRenderTarget(*view.target, token_);
    // An incomplete target cannot be drawn into. Returning false makes DrawView skip the whole
    // view and leaves the current framebuffer bound.
    if (!rt.complete) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, rt.fbo);
    ++stats_.targetViews;
    return true;
}

void GlRenderer::DrawLines(const RenderView& view, const std::vector<DebugLine>& lines) {
    if (lines.empty()) return;
    std::vector<float> data;
    // Fourteen floats per line: two ends of seven floats each, in the order Init set up for
    // lineVao_.
    data.reserve(lines.size() * 14);
    for (const auto& l : lines) {
        for (const glm::vec3& p : {l.from, l.to}) {
            data.insert(data.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
        }
    }
    line_.Use();
    const glm::mat4 vp = view.projection * view.view;
    glUniformMatrix4fv(line_.Uniform("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    // Set here because the last group may have left the depth test off. Lines are hidden by nearer
    // geometry, but write no depth themselves.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() * 2));
    ++stats_.drawCalls;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::DrawView(const RenderView& view, const RenderScene& scene) {
    const glm::ivec4 r = RoundRect(view.pixelRect);
    if (r.z <= 0 || r.w <= 0) return;
    // Marks the per-view uniforms of all programs as stale. It has to happen before any group is
    // drawn, or a program would keep the previous view's camera.
    ++viewSerial_;
    if (!BindTarget(view)) return;
    glViewport(r.x, r.y, r.z, r.w);
    glScissor(r.x, r.y, r.z, r.w);
    // The viewport does not limit glClear, but the scissor box does. It must be on before
    // ClearView, or clearing one view would wipe others that share the target.
    glEnable(GL_SCISSOR_TEST);
    ClearView(view, scene);
    // Fills the groups and instances that DrawGroups reads next, so the two calls cannot be
    // swapped.
    batcher_.Build(view, scene, stats_);
    DrawGroups(view, scene, r);
    if (!view.overlay) DrawLines(view, scene.lines);
    glDisable(GL_SCISSOR_TEST);
    // Leaves the context's own framebuffer bound, so drawing after a texture-target view does not
    // end up in that texture.
    glBindFramebuffer(GL_FRAMEBUFFER, context_->Framebuffer());
}

void GlRenderer::DrawScreenQuads(const std::vector<ScreenQuad>& quads) {
    if (quads.empty()) return;
    std::vector<float> data;
    // Each quad takes 48 floats: six vertices of eight floats.
    data.reserve(quads.size() * 48);
    for (const auto& q : quads) {
        const float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.xMax(), y1 = q.rect.yMax();
        const float c[4] = {q.color.r, q.color.g, q.color.b, q.color.a};
        const auto v = [&](float x, float y, float u, float t) {
            data.insert(data.end(), {x, y, u, t, c[0], c[1], c[2], c[3]});
        };
        // Two triangles that share the diagonal from (x0, y0) to (x1, y1). uv.xy belongs to the
        // first of those corners and uv.zw to the opposite one.
        v(x0, y0, q.uv.x, q.uv.y);
        v(x1, y0, q.uv.z, q.uv.y);
        v(x1, y1, q.uv.z, q.uv.w);
        v(x0, y0, q.uv.x, q.uv.y);
        v(x1, y1, q.uv.z, q.uv.w);
        v(x0, y1, q.uv.x, q.uv.w);
    }
    BeginScreenPass(data);
    // Runs of quads with the same texture and clip go in one call, in the order given.
    size_t start = 0;
    while (start < quads.size()) {
        size_t end = start + 1;
        // Only neighbours are merged, because blended quads must keep their order. Textures A, A,
        // B, A with equal clips make three draws, not two.
        while (end < quads.size() && quads[end].texture == quads[start].texture &&
               quads[end].clip == quads[start].clip)
            ++end;
        SetScreenClip(quads[start].clip);
        BindTexture(quads[start].texture);
        // Quad i begins at vertex 6i, so a run from quad 2 up to but not including 5 starts at
        // vertex 12 and draws 18 vertices.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((end - start) * 6));
        ++stats_.drawCalls;
        start = end;
    }
    EndScreenPass();
}

// Screen-space passes (overlay quads and UI meshes) share one program, vertex layout and state.
void GlRenderer::BeginScreenPass(const std::vector<float>& data) {
    // Screen passes cover the whole drawable and go to the context's framebuffer whatever was
    // bound before. The quad program gets the drawable size in pixels as floats. Depth testing is
    // off, so the order of the draws alone decides what is on top.
    const glm::ivec2 size = context_->DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, context_->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    quad_.Use();
    glUniform2f(quad_.Uniform("u_TargetSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// An empty clip rectangle means no clipping.
void GlRenderer::SetScreenClip(const Rect& clip) {
    if (clip.width > 0.0f && clip.height > 0.0f) {
        const glm::ivec4 s = RoundRect(clip);
        glEnable(GL_SCISSOR_TEST);
        glScissor(s.x, s.y, s.z, s.w);
    } else {
        // Has to be switched off explicitly, or this draw would inherit the clip of the one before
        // it.
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlRenderer::EndScreenPass() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void GlRenderer::DrawScreenMesh(const ScreenMesh& mesh) {
    if (mesh.runs.empty() || mesh.indices.empty()) return;
    // Same vertex layout and program as the screen quads, expanded from the indices.
    std::vector<float> data;
    // Eight floats per index, not per vertex, since a vertex used by several triangles is written
    // out once for each use.
    data.reserve(mesh.indices.size() * 8);
    for (uint32_t index : mesh.indices) {
        // An index past the end uses vertex 0 instead of reading outside the array, which requires
        // the mesh to have at least one vertex.
        const ScreenVertex& v = mesh.vertices[index < mesh.vertices.size() ? index : 0];
        const Color c(v.color);
        data.insert(data.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, c.r, c.g, c.b, c.a});
    }
    BeginScreenPass(data);
    for (const ScreenMeshRun& run : mesh.runs) {
        if (run.indexCount == 0 || run.firstIndex + run.indexCount > mesh.indices.size()) continue;
        SetScreenClip(run.clip);
        BindTexture(run.texture);
        // After the expansion, vertex n in the buffer belongs to index n, so a run's index range
        // serves directly as its vertex range.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstIndex), static_cast<GLsizei>(run.indexCount));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(run.indexCount / 3);
    }
    EndScreenPass();
}

// Waits for the GPU to finish the drawing and copies the context's framebuffer into an RGBA image.
// Rows are stored as glReadPixels delivers them, starting at y = 0, and are not flipped here.
Image GlRenderer::ReadPixels() {
    const glm::ivec2 size = context_->DrawableSize();
    Image img(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, context_->Framebuffer());
    // A window is read from its back buffer, whose contents are undefined after a swap, so the
    // read belongs before EndFrame. A framebuffer object already reads from its first colour
    // attachment.
    if (context_->Framebuffer() == 0) glReadBuffer(GL_BACK);
    // Packs rows without padding, so each takes exactly width * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.Data().data());
    // The frame is what the player sees: opaque. Translucent UI blended into the target leaves
    // its alpha channel below 1, which picture viewers would show over their own background.
    std::vector<uint8_t>& data = img.Data();
    // Alpha is the fourth byte of each pixel, at offsets 3, 7, 11 and so on.
    for (std::size_t i = 3; i < data.size(); i += 4)
        data[i] = 255;
    return img;
}

void GlRenderer::EndFrame() {
    // What this does depends on the context: the offscreen one only flushes, so its pixels remain
    // readable.
    context_->Present();
}

}  // namespace engine::render::detail
