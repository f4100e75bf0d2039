#pragma once
// What one frame asks the renderer to draw, as plain data: the views (one per camera), the
// meshes with their materials and matrices, instanced batches, the light, the environment,
// debug lines and screen-space quads. The render system fills it from the scene; tests and
// benchmarks may fill it by hand.
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

#include "engine/base/MathTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>
#include "engine/data/EnumNames.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
inline std::span<const engine::EnumName<CameraClearFlags>> EnumNames(CameraClearFlags) {
    static constexpr engine::EnumName<CameraClearFlags> names[] = {
        {CameraClearFlags::Skybox, "Skybox"},
        {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"},
        {CameraClearFlags::Nothing, "Nothing"}};
    return names;
}

struct RenderView {
    Matrix4x4 view{1.0f};        // world to GL eye space
    Matrix4x4 projection{1.0f};  // GL clip space
    Vector3 position{0.0f};      // camera position in world space
    Rect pixelRect;              // from the bottom-left of the target, pixels
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask = ~0;  // layers (bit per layer) this view draws
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    int subMesh = 0;
    int layer = 0;
    Color tint = Color::white;  // multiplies the material colour
    // Skinned draws: the skin palette (bone local-to-world times bind pose), in world space; the
    // model matrix is then ignored.
    const Matrix4x4* bones = nullptr;
    int boneCount = 0;
};

// Many copies of one mesh with one material, each with its own matrix and colour; drawn in a
// few instanced calls.
struct InstanceBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Matrix4x4* matrices = nullptr;
    const Color* colors = nullptr;  // may be null: material colour alone
    size_t count = 0;
    int layer = 0;
};

struct DirectionalLightData {
    Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, world space
    Vector3 color{1.0f};
    float intensity = 1.0f;
};

struct DebugLine {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    Color color = Color::white;
};

// A rectangle drawn in screen pixels over everything (user interface, overlays).
struct ScreenQuad {
    Rect rect;                           // from the bottom-left, pixels
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
    Color color = Color::white;
    const Texture2D* texture = nullptr;  // null: plain colour
    Rect clip;                           // pixels; nothing shows outside it. Zero size: no clipping
};

// Triangles drawn in screen pixels over everything (the user interface): indexed vertices cut
// into runs that share a texture and a clip rectangle, drawn in order.
struct ScreenVertex {
    Vector2 position{0.0f};  // pixels from the bottom-left
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

struct ScreenMeshRun {
    const Texture2D* texture = nullptr;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect clip;  // pixels; nothing shows outside it. Zero size: no clipping
};

struct ScreenMesh {
    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ScreenMeshRun> runs;
    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
};

struct RenderScene {
    std::vector<DrawItem> items;
    std::vector<InstanceBatch> batches;
    std::vector<DirectionalLightData> lights;  // the first one lights lit materials
    EnvironmentSettings environment;
    std::vector<DebugLine> lines;

    void Clear() {
        items.clear();
        batches.clear();
        lights.clear();
        lines.clear();
    }
};

}  // namespace engine
