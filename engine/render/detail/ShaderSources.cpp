// GLSL 3.30 core sources of the engine's shaders. Fog distance is the depth in front of the
// camera, matching engine::FogFactor.
#include "engine/render/detail/GlProgram.h"

namespace engine::render::detail {

// The string has no #version line and tests SKINNED, so both must be placed in front of it before
// compiling. i_Model fills locations 4 to 7, one per column, which is why i_Color sits at 8. When
// skinned, the blended bones replace i_Model entirely, so the palette must already lead to world
// space. Weights are divided by their sum: 0.5 and 0.3 count as 0.625 and 0.375, and a vertex with
// almost no weight follows bone 0.
std::string_view MeshVertexShader() {
    return R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 i_Model;
layout(location = 8) in vec4 i_Color;
#ifdef SKINNED
layout(location = 9) in ivec4 a_BoneIndex;
layout(location = 10) in vec4 a_BoneWeight;
uniform mat4 u_Bones[64];
uniform int u_BoneCount;
#endif
uniform mat4 u_ViewProj;
uniform mat4 u_View;
uniform vec4 u_TexST;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out float v_Depth;
void main() {
    mat4 model = i_Model;
#ifdef SKINNED
    // Indices past the palette are clamped, so a bad mesh can never read outside it.
    int last = max(u_BoneCount - 1, 0);
    mat4 skin = mat4(0.0);
    float total = 0.0;
    for (int k = 0; k < 4; ++k) {
        int b = clamp(a_BoneIndex[k], 0, last);
        skin += u_Bones[b] * a_BoneWeight[k];
        total += a_BoneWeight[k];
    }
    model = total > 1e-4 ? skin * (1.0 / total) : u_Bones[0];
#endif
    vec4 world = model * vec4(a_Position, 1.0);
    // Inverse-transpose of rotation * scale without inverting: divide by the squared column
    // lengths (exact unless the matrix shears).
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    v_Normal = m * (a_Normal / max(s2, vec3(1e-12)));
    v_UV = a_UV * u_TexST.xy + u_TexST.zw;
    v_Color = a_Color * i_Color;
    v_Depth = -(u_View * world).z;
    gl_Position = u_ViewProj * world;
}
)";
}

// FogFactor is the share of surface colour that remains. Linear fog from 10 to 30 keeps (30 - 15)
// / 20 = 0.75 at depth 15; when start and end coincide it becomes a hard edge instead of a
// division by zero. u_LightDir points the way the light travels, hence the minus, and must be unit
// length. Fog leaves alpha alone.
std::string_view MeshFragmentShader() {
    return R"(
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in float v_Depth;
uniform sampler2D u_MainTex;
uniform vec4 u_Ambient;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform int u_FogMode;     // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 u_FogColor;
uniform vec3 u_FogParams;  // density, start, end
out vec4 o_Color;
float FogFactor(float d) {
    d = max(d, 0.0);
    if (u_FogMode == 1) {
        float span = u_FogParams.z - u_FogParams.y;
        return clamp(abs(span) > 1e-6 ? (u_FogParams.z - d) / span : step(d, u_FogParams.z), 0.0, 1.0);
    }
    if (u_FogMode == 2) return clamp(exp(-u_FogParams.x * d), 0.0, 1.0);
    if (u_FogMode == 3) { float x = u_FogParams.x * d; return clamp(exp(-x * x), 0.0, 1.0); }
    return 1.0;
}
void main() {
    vec4 albedo = texture(u_MainTex, v_UV) * v_Color;
    vec3 rgb = albedo.rgb;
#ifdef LIT
    float len = length(v_Normal);
    vec3 n = len > 1e-6 ? v_Normal / len : vec3(0.0, 1.0, 0.0);
    float ndl = max(dot(n, -u_LightDir), 0.0);
    rgb = albedo.rgb * (u_Ambient.rgb + u_LightColor * ndl);
#endif
    rgb = mix(u_FogColor.rgb, rgb, FogFactor(v_Depth));
    o_Color = vec4(rgb, albedo.a);
}
)";
}

// Builds one triangle, (-1,-1), (3,-1), (-1,3), from gl_VertexID, covering the screen without
// vertex data. Its depth is that of the far plane. Subtracting the near point from the far one
// gives a view ray for perspective and orthographic cameras alike.
std::string_view SkyboxVertexShader() {
    return R"(
uniform mat4 u_InvViewProj;
out vec3 v_Dir;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 nearPoint = u_InvViewProj * vec4(p, -1.0, 1.0);
    vec4 farPoint = u_InvViewProj * vec4(p, 1.0, 1.0);
    v_Dir = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// The normalised ray's height picks the blend. With an exponent of 2, a height of 0.25 gives
// 0.25^(1/2) = 0.5, halfway to the top colour. The lower limit on the exponent avoids dividing by
// zero.
std::string_view SkyboxFragmentShader() {
    return R"(
in vec3 v_Dir;
uniform vec4 u_TopColor;
uniform vec4 u_HorizonColor;
uniform vec4 u_BottomColor;
uniform float u_Exponent;
out vec4 o_Color;
void main() {
    float len = length(v_Dir);
    float y = len > 1e-6 ? v_Dir.y / len : 0.0;
    float e = max(u_Exponent, 1e-3);
    vec4 c = y >= 0.0 ? mix(u_HorizonColor, u_TopColor, pow(y, 1.0 / e))
                      : mix(u_HorizonColor, u_BottomColor, pow(-y, 1.0 / e));
    o_Color = vec4(c.rgb, 1.0);
}
)";
}

// There is no model matrix, so line endpoints must be given in world space.
std::string_view LineVertexShader() {
    return R"(
layout(location = 0) in vec3 a_Position;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_ViewProj;
out vec4 v_Color;
void main() {
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(a_Position, 1.0);
}
)";
}

std::string_view LineFragmentShader() {
    return R"(
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color; }
)";
}

// Maps pixels to clip space with y = 0 at the bottom: on an 800x600 target, (400, 150) becomes (0,
// -0.5).
std::string_view QuadVertexShader() {
    return R"(
layout(location = 0) in vec2 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform vec2 u_TargetSize;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = vec4(a_Position / u_TargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// Sampling the white texel of an empty texture makes this a plain coloured quad.
std::string_view QuadFragmentShader() {
    return R"(
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D u_MainTex;
out vec4 o_Color;
void main() { o_Color = texture(u_MainTex, v_UV) * v_Color; }
)";
}

// Canvas meshes: world-space (or overlay pixel-space) triangles seen through the view.
std::string_view CanvasVertexShader() {
    // Vertices arrive already placed, so u_ViewProj must match their space, world or overlay
    // pixels.
    return R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_ViewProj;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(a_Position, 1.0);
}
)";
}

}  // namespace engine::render::detail
