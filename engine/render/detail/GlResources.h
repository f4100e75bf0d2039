#pragma once
// GPU copies of meshes and textures, made on first use and remade when the source's version
// changes.
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GpuResource.h"

#include <epoxy/gl.h>

#include <memory>
#include <vector>

namespace engine::render::detail {

struct GlMesh final : GpuResource {
    ~GlMesh() override;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    std::vector<SubMeshDescriptor> subMeshes;
    bool skinned = false;
    bool empty = true;
};

struct GlTexture final : GpuResource {
    ~GlTexture() override;
    GLuint id = 0;
};

// A render texture's framebuffer: a colour texture and, when asked for, a depth buffer.
struct GlRenderTarget final : GpuResource {
    ~GlRenderTarget() override;
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    bool complete = false;
};

// The framebuffer of `texture`, made (or remade after a size change) for `token`'s context.
GlRenderTarget& AcquireRenderTarget(const RenderTexture& texture, const std::shared_ptr<void>& token);

// The up-to-date GPU copy for `token`'s context, uploading when needed.
GlMesh& AcquireMesh(const Mesh& mesh, const std::shared_ptr<void>& token);
GLuint AcquireTexture(const Texture2D& texture, const std::shared_ptr<void>& token);

}  // namespace engine::render::detail
