#pragma once
// Turns a frame's draws into instanced groups for one view, without touching GL: draws outside
// the view or its layers are dropped; draws that share mesh, sub-mesh, shader, texture, tiling,
// blending and queue sit together as one group with a per-instance matrix and colour; opaque
// groups come first by queue; the rest (transparent geometry and canvases) by sorting order, then
// queue, then back to front (see RenderFrame.h). Skinned draws and canvases stay single.
#include "engine/render/RenderDevice.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace engine::render::detail {

class DrawBatcher {
public:
    struct Instance {
        Matrix4x4 model;
        Vector4 color;  // material colour times the draw's tint or the batch colour
    };
    // Where a group sits in the view's order; smaller draws first.
    using OrderKey = std::tuple<int, int, int, int, int, float>;
    struct Group {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        int subMesh = 0;
        bool skinned = false;
        const Matrix4x4* bones = nullptr;
        int boneCount = 0;
        int queue = 2000;
        bool transparent = false;
        float depth = 0.0f;  // distance from the camera, for back-to-front order
        uint32_t first = 0;  // into Instances()
        uint32_t count = 0;
        const CanvasDraw* canvas = nullptr;  // a canvas layer instead of a mesh
        OrderKey key{};
    };

    static OrderKey MakeKey(const DrawOrder& order, int queue, bool transparent, float depth, bool overlay);

    void Build(const RenderView& view, const RenderScene& scene, RenderStats& stats);
    const std::vector<Group>& Groups() const { return groups_; }
    const std::vector<Instance>& Instances() const { return instances_; }

private:
    struct Candidate {
        const DrawItem* item;
        float depth;
        OrderKey key;
    };
    std::vector<Instance> instances_;
    std::vector<Group> groups_;
    std::vector<Candidate> candidates_;
};

}  // namespace engine::render::detail
