#pragma once
// What one frame asks the renderer to draw, as plain data: the views (one per camera), the
// meshes with their materials and matrices, instanced batches, the light, the environment,
// debug lines, canvas meshes and screen-space quads. The render system fills it from the scene;
// tests and benchmarks may fill it by hand.
//
// Draw order within a view: opaque geometry (render queue up to 2500) by queue; then everything
// else by sorting order, then by `subOrder` (a canvas's graphics before the renderers nested
// under it), then by queue, then back to front. The overlay view (screen-space canvases and what
// is nested under them) has no depth test and orders everything that way.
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

class RenderTexture;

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
    // Drawn into this texture instead of the screen (its size is the target size).
    const RenderTexture* target = nullptr;
    // Identifies the camera, so canvases placed through one camera draw in its view only.
    const void* camera = nullptr;
    // The screen-space overlay pass: pixel coordinates, no depth test, draws only what is marked
    // `overlay` (see DrawItem).
    bool overlay = false;
};

// Where a draw sits in the order of transparent geometry and canvases (see the top of the file).
struct DrawOrder {
    int sortingOrder = 0;
    int subOrder = 0;      // 1: nested under a canvas, after that canvas's graphics
    int innerOrder = 0;    // the renderer's own sorting order when nested under a canvas
    bool overlay = false;  // drawn in the overlay pass (nested under a screen-space canvas)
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
    DrawOrder order;
    const void* source = nullptr;  // the game object drawn, if any (canvas nesting looks it up)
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
    DrawOrder order;
    const void* source = nullptr;  // the game object drawn, if any
    // Billboards: each matrix's rotation is taken as seen from the view, so the copies face
    // whichever view draws them (the 3D camera, a UI camera, the overlay pass).
    bool faceView = false;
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

// The user interface of one canvas layer as triangles in world space (world-space canvases, and
// camera canvases placed in their camera's world) or in screen pixels (overlay canvases). Vertices
// and indices live in the scene's shared arrays; runs use the scene's `canvasRuns`.
struct CanvasVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

struct CanvasDraw {
    uint32_t firstRun = 0;  // into RenderScene::canvasRuns
    uint32_t runCount = 0;
    DrawOrder order;
    int layer = 0;
    Vector3 center{0.0f};          // world centre, for back-to-front order
    const void* camera = nullptr;  // drawn only in this camera's view; null: every view that sees it
};

struct RenderScene {
    std::vector<DrawItem> items;
    std::vector<InstanceBatch> batches;
    std::vector<DirectionalLightData> lights;  // the first one lights lit materials
    EnvironmentSettings environment;
    std::vector<DebugLine> lines;
    std::vector<CanvasVertex> canvasVertices;
    std::vector<uint32_t> canvasIndices;    // into canvasVertices
    std::vector<ScreenMeshRun> canvasRuns;  // index ranges into canvasIndices; clip in target pixels
    std::vector<CanvasDraw> canvases;
    // Changes whenever the canvas arrays change, so a device uploads them once per frame.
    uint64_t canvasSerial = 0;

    void Clear() {
        items.clear();
        batches.clear();
        lights.clear();
        lines.clear();
        canvasVertices.clear();
        canvasIndices.clear();
        canvasRuns.clear();
        canvases.clear();
        ++canvasSerial;
    }
};

}  // namespace engine
