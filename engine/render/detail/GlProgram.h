#pragma once
// A linked GLSL program with cached uniform locations, and the sources of the engine's shaders.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::render::detail {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `defines` is inserted after the version line ("#define LIT\n..."). Logs the compiler's
    // message and returns false on failure.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    bool Valid() const { return id_ != 0; }
    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name);

    // Frame and view serial last applied to this program, so per-view uniforms are set once.
    unsigned long long appliedView = 0;

private:
    GLuint id_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> uniforms_;
};

// Shader sources. Mesh shaders take LIT and SKINNED defines.
std::string_view MeshVertexShader();
std::string_view MeshFragmentShader();
std::string_view SkyboxVertexShader();
std::string_view SkyboxFragmentShader();
std::string_view LineVertexShader();
std::string_view LineFragmentShader();
std::string_view QuadVertexShader();
std::string_view QuadFragmentShader();
std::string_view CanvasVertexShader();  // with QuadFragmentShader

// Vertex attribute slots shared by the mesh buffers and the shaders.
enum AttribSlot : GLuint {
    kAttribPosition = 0,
    kAttribNormal = 1,
    kAttribUV = 2,
    kAttribColor = 3,
    kAttribInstanceModel = 4,  // 4..7, one column each
    kAttribInstanceColor = 8,
    kAttribBoneIndex = 9,
    kAttribBoneWeight = 10,
};

}  // namespace engine::render::detail
