/*
 * Each Acquire function looks in the source object's GpuSlot for a copy that carries the caller's
 * token, replaces it when the type or owner differs, and refreshes it when the version differs.
 * The slot holds the owning pointer, so the returned references and GL names last only until the
 * slot is refilled or the source dies. Meshes and plain textures keep their GL names across
 * refreshes, while render targets are built anew. All of this, destructors included, issues GL
 * calls to the current context, so the context behind the token must be current.
 */
#include "engine/render/detail/GlResources.h"

#include "engine/base/Log.h"
#include "engine/render/detail/GlProgram.h"

#include <cstring>

namespace engine::render::detail {

GlMesh::~GlMesh() {
    if (owner.expired()) return;  // the context went first and took the buffers with it
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
}

// The expiry test comes first because an id from a destroyed context means nothing, or names some
// other object, in the context that is current now.
GlTexture::~GlTexture() {
    if (!owner.expired() && id) glDeleteTextures(1, &id);
}

// The colour texture belongs to this target, so an id that AcquireTexture returned for a render
// texture stops being valid here too.
GlRenderTarget::~GlRenderTarget() {
    if (owner.expired()) return;
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
}

namespace {

// An empty stream simply means the mesh lacks that attribute and is refused silently. A stream of
// the wrong length is logged, since copying n elements from it would read past its end or pair
// data with the wrong vertices: 20 normals for 24 vertices count as no normals at all.
template <typename T>
bool StreamFits(const Mesh& mesh, const std::vector<T>& stream, const char* what) {
    if (stream.empty()) return false;
    if (stream.size() == mesh.Vertices().size()) return true;
    Log::Errorf("Mesh '{}': {} {} for {} vertices; the stream is ignored", mesh.Name(), stream.size(), what,
                mesh.Vertices().size());
    return false;
}

// Packs the accepted streams back to back into one vertex buffer and records the layout in the
// vertex array. With 4 vertices, normals and UVs, positions start at byte 0, normals at 48 and UVs
// at 96, for 128 bytes in total.
void Upload(GlMesh& gl, const Mesh& mesh) {
    const size_t n = mesh.Vertices().size();
    gl.subMeshes = mesh.SubMeshes();
    gl.empty = n == 0 || mesh.Triangles().empty();
    // Vertices may have shrunk after the triangles were set; never hand GL an index past them.
    for (uint32_t i : mesh.Triangles()) {
        // Valid indices run from 0 to n - 1, so with 4 vertices an index of 4 is already out. One
        // bad index marks the whole mesh empty, not just its triangle.
        if (i >= n) {
            Log::Errorf("Mesh '{}': index {} is outside the {} vertices; not drawn", mesh.Name(), i, n);
            gl.empty = true;
            break;
        }
    }
    const bool hasNormals = StreamFits(mesh, mesh.Normals(), "normals");
    const bool hasUV = StreamFits(mesh, mesh.UV(), "UVs");
    const bool hasColors = StreamFits(mesh, mesh.Colors(), "colours");
    // Weights of the wrong length leave the mesh unskinned, so it falls back to its plain vertex
    // positions.
    gl.skinned = StreamFits(mesh, mesh.BoneWeights(), "bone weights");

    // One buffer, one block per stream.
    const size_t posBytes = n * sizeof(glm::vec3);
    const size_t nrmBytes = hasNormals ? n * sizeof(glm::vec3) : 0;
    const size_t uvBytes = hasUV ? n * sizeof(glm::vec2) : 0;
    const size_t colBytes = hasColors ? n * sizeof(glm::vec4) : 0;
    const size_t boneBytes = gl.skinned ? n * sizeof(BoneWeight) : 0;
    std::vector<unsigned char> data(posBytes + nrmBytes + uvBytes + colBytes + boneBytes);
    size_t off = 0;
    // Appends a block and returns where it starts. For an absent stream the size is 0, so the null
    // source is never touched and the offset stays put for the next block.
    const auto put = [&](const void* src, size_t bytes) {
        if (bytes) std::memcpy(data.data() + off, src, bytes);
        const size_t at = off;
        off += bytes;
        return at;
    };
    const size_t posOff = put(mesh.Vertices().data(), posBytes);
    const size_t nrmOff = put(hasNormals ? mesh.Normals().data() : nullptr, nrmBytes);
    const size_t uvOff = put(hasUV ? mesh.UV().data() : nullptr, uvBytes);
    const size_t colOff = put(hasColors ? mesh.Colors().data() : nullptr, colBytes);
    const size_t boneOff = put(gl.skinned ? mesh.BoneWeights().data() : nullptr, boneBytes);

    // Names are generated only on the first upload. Later ones refill the same objects, and
    // glBufferData replaces the old storage even when the size changes.
    if (!gl.vao) glGenVertexArrays(1, &gl.vao);
    if (!gl.vbo) glGenBuffers(1, &gl.vbo);
    if (!gl.ebo) glGenBuffers(1, &gl.ebo);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(), GL_STATIC_DRAW);
    // The offset is relative to the buffer bound to GL_ARRAY_BUFFER at this moment, so gl.vbo must
    // be bound before this runs. A stride of 0 means tightly packed elements.
    const auto attrib = [](GLuint slot, bool on, GLint size, size_t offset, GLsizei stride = 0) {
        if (!on) {
            // The vertex array remembers enabled slots from an earlier upload. Without this, a
            // mesh that lost its colours would go on reading them at a stale offset. A disabled
            // slot supplies the context's constant attribute value instead.
            glDisableVertexAttribArray(slot);
            return;
        }
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(kAttribPosition, true, 3, posOff);
    attrib(kAttribNormal, hasNormals, 3, nrmOff);
    attrib(kAttribUV, hasUV, 2, uvOff);
    attrib(kAttribColor, hasColors, 4, colOff);
    if (gl.skinned) {
        glEnableVertexAttribArray(kAttribBoneIndex);
        glVertexAttribIPointer(kAttribBoneIndex, 4, GL_INT, sizeof(BoneWeight),
                               reinterpret_cast<const void*>(boneOff));
        // Indices and weights are interleaved inside BoneWeight, so both attributes step by the
        // whole struct and the weights start at their member offset.
        attrib(kAttribBoneWeight, true, 4, boneOff + offsetof(BoneWeight, weight), sizeof(BoneWeight));
    } else {
        glDisableVertexAttribArray(kAttribBoneIndex);
        glDisableVertexAttribArray(kAttribBoneWeight);
    }
    // The element buffer binding is stored in the vertex array, so this must happen while gl.vao
    // is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(uint32_t)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    // Unbinding keeps a later element buffer bind from changing this mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace

GlMesh& AcquireMesh(const Mesh& mesh, const std::shared_ptr<void>& token) {
    auto& slot = mesh.GpuSlot();
    auto* gl = dynamic_cast<GlMesh*>(slot.get());
    if (!gl || !gl->OwnedBy(token)) {
        auto fresh = std::make_shared<GlMesh>();
        fresh->owner = token;
        gl = fresh.get();
        slot = std::move(fresh);
    }
    // A copy already at the source's version costs no GL calls, so this can be called for every
    // draw.
    if (gl->version != mesh.Version()) {
        Upload(*gl, mesh);
        gl->version = mesh.Version();
    }
    return *gl;
}

GlRenderTarget& AcquireRenderTarget(const RenderTexture& texture, const std::shared_ptr<void>& token) {
    auto& slot = texture.GpuSlot();
    auto* gl = dynamic_cast<GlRenderTarget*>(slot.get());
    // A target that failed is returned from here as well, so its error is logged once per version
    // and callers have to look at `complete` before drawing.
    if (gl && gl->OwnedBy(token) && gl->version == texture.Version()) return *gl;
    // A fresh target each time: a size change needs new storage anyway.
    auto fresh = std::make_shared<GlRenderTarget>();
    fresh->owner = token;
    gl = fresh.get();
    slot = std::move(fresh);
    gl->version = texture.Version();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &gl->color);
    glBindTexture(GL_TEXTURE_2D, gl->color);
    // The null pointer reserves storage without filling it, which is why the target is cleared
    // further down.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // No mipmaps are made for a render texture, so Trilinear is treated as linear. GL's default
    // minifying filter expects mipmaps and would leave the texture incomplete.
    const GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.Wrap() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glGenFramebuffers(1, &gl->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->color, 0);
    // A depth of 16 gives a 16-bit buffer and any other positive value a 24-bit one, so 32 also
    // ends up as 24. Zero or less leaves the target without depth testing.
    if (texture.Depth() > 0) {
        glGenRenderbuffers(1, &gl->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gl->depth);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              texture.Depth() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl->depth);
    }
    gl->complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!gl->complete)
        Log::Errorf(
            "RenderTexture '{}' ({}x{}, depth {}): the framebuffer cannot be made; nothing is drawn into it",
            texture.Name(), texture.Width(), texture.Height(), texture.Depth());
    else {
        // Start transparent black rather than whatever the memory held; the caller may be in
        // the middle of a pass, so its state is put back.
        GLint viewport[4];
        GLboolean depthMask = GL_TRUE;
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        // Both the scissor box and the depth write mask limit glClear, so either could leave part
        // of the new target uncleared.
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glViewport(0, 0, texture.Width(), texture.Height());
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glDepthMask(depthMask);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    texture.NoteGpuCreated();
    return *gl;
}

// The texture is left bound only when an upload happens, so callers have to bind the returned id
// themselves.
GLuint AcquireTexture(const Texture2D& texture, const std::shared_ptr<void>& token) {
    if (texture.IsRenderTexture())
        return AcquireRenderTarget(static_cast<const RenderTexture&>(texture), token).color;
    auto& slot = texture.GpuSlot();
    auto* gl = dynamic_cast<GlTexture*>(slot.get());
    if (!gl || !gl->OwnedBy(token)) {
        auto fresh = std::make_shared<GlTexture>();
        fresh->owner = token;
        gl = fresh.get();
        slot = std::move(fresh);
    }
    if (gl->version == texture.Version()) return gl->id;
    if (!gl->id) glGenTextures(1, &gl->id);
    glBindTexture(GL_TEXTURE_2D, gl->id);
    const Image& img = texture.Pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Without pixels the texture becomes a single white texel. The shaders multiply the sample by
    // the vertex colour, so the surface shows its plain colour.
    if (img.Empty()) {
        const unsigned char white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.Width(), img.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.Data().data());
    }
    // The mip chain is derived from level 0, so it has to be rebuilt after each upload. Only
    // minification can use it; magnification stays linear.
    const bool mips = texture.Filter() == FilterMode::Trilinear;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mag = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
    const GLint wrap = texture.Wrap() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl->version = texture.Version();
    return gl->id;
}

}  // namespace engine::render::detail
