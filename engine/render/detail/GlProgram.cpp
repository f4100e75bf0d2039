/*
 * Compiles a vertex and a fragment source with a shared set of defines, links them into one
 * program, and looks up uniforms by name with a cache. Build stores the program id only once
 * linking has succeeded, and the destructor deletes it, so a GlProgram has to be destroyed while
 * its context is current.
 */
#include "engine/render/detail/GlProgram.h"

#include "engine/base/Log.h"

#include <vector>

namespace engine::render::detail {

namespace {

GLuint Compile(std::string_view programName, GLenum type, std::string_view body, std::string_view defines) {
    // GLSL wants #version before anything else, so the defines go between it and the body.
    const std::string src = std::string("#version 330 core\n") + std::string(defines) + std::string(body);
    const GLuint shader = glCreateShader(type);
    const char* text = src.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one byte, so an empty log still prints as an empty string.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        Log::Errorf("Shader '{}' ({}): {}", programName, type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                    log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                      std::string_view defines) {
    name_ = std::string(name);
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, defines);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, defines);
    // Both stages are compiled before this test, so errors in either are logged in one go.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(program, len, nullptr, log.data());
        Log::Errorf("Shader '{}': link failed: {}", name, log.data());
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    const auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint loc = glGetUniformLocation(id_, name);
    // A name the program lacks is cached as -1, which glUniform calls silently ignore.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine::render::detail
