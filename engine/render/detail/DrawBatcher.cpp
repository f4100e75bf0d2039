/*
 * Build sorts one view's share of the scene into groups, each owning a contiguous range of the
 * instance array. Single draws are filtered, sorted and merged with their neighbours first; then
 * each instance batch adds at most one group, and each canvas layer adds one without instances. A
 * last sort puts all groups into view order by the same key. Groups borrow meshes, materials,
 * bones and canvases from the scene, so it must stay alive and unchanged while they are in use.
 */
#include "engine/render/detail/DrawBatcher.h"

#include "engine/render/detail/Frustum.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

namespace engine::render::detail {

namespace {

bool IsTransparent(const Material& m) {
    return m.Blend() != BlendMode::Opaque;
}

glm::vec4 TexST(const Material& m) {
    // Scale sits in x and y, offset in z and w.
    return {m.MainTextureScale(), m.MainTextureOffset()};
}

// Draws that may share one instanced call.
bool SameBatch(const Material& a, const Material& b) {
    // Colour is not compared because it travels with each instance, so materials that differ only
    // in colour can share a call.
    return a.Shader() == b.Shader() && a.MainTexture() == b.MainTexture() && a.Blend() == b.Blend() &&
           a.RenderQueue() == b.RenderQueue() && TexST(a) == TexST(b);
}

// Same place in the order but for distance: far-to-near neighbours may share one call.
bool SameOrder(const DrawBatcher::OrderKey& a, const DrawBatcher::OrderKey& b) {
    return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b) &&
           std::get<2>(a) == std::get<2>(b) && std::get<3>(a) == std::get<3>(b) &&
           std::get<4>(a) == std::get<4>(b);
}

}  // namespace

// Opaque queues (up to 2500) first, by queue alone, except in the overlay pass, which has no
// depth buffer to rely on; then by sorting order, nesting, queue and distance (far first).
DrawBatcher::OrderKey DrawBatcher::MakeKey(const DrawOrder& order, int queue, bool transparent, float depth,
                                           bool overlay) {
    // An opaque draw in queue 2000 gets {0, 2000, 0, 0, 0, 0}, so its sorting order and distance
    // play no part. A transparent one at distance 12 ends in -12 and sorts before one at distance
    // 5, which ends in -5.
    if (!overlay && !transparent && queue <= 2500) return {0, queue, 0, 0, 0, 0.0f};
    return {1, order.sortingOrder, order.subOrder, order.innerOrder, queue, -depth};
}

void DrawBatcher::Build(const RenderView& view, const RenderScene& scene, RenderStats& stats) {
    instances_.clear();
    groups_.clear();
    candidates_.clear();
    const Frustum frustum(view.projection * view.view);
    // The mask keeps the shift within 0 to 31, so layer 33 tests the same bit as layer 1.
    const auto layerVisible = [&](int layer) { return (view.cullingMask & (1 << (layer & 31))) != 0; };

    for (const DrawItem& it : scene.items) {
        if (!it.mesh || !it.material || it.material->Shader() == ShaderKind::Skybox) continue;
        if (it.order.overlay != view.overlay) continue;
        if (!layerVisible(it.layer) || it.mesh->VertexCount() == 0) continue;
        if (it.subMesh < 0 || it.subMesh >= it.mesh->SubMeshCount()) continue;
        glm::vec3 c;
        float r = 0.0f;
        const bool skinned = it.bones && it.boneCount > 0 && it.mesh->IsSkinned();
        if (skinned) {
            // The translation of the first palette matrix stands in for the centre and serves only
            // to measure the distance.
            c = glm::vec3(it.bones[0][3]);  // skinned bounds move with the bones; not culled
        } else {
            WorldSphere(it.model, it.mesh->Bounds().center, it.mesh->Bounds().extents, c, r);
            if (!frustum.SphereVisible(c, r)) {
                ++stats.culled;
                continue;
            }
        }
        const float depth = glm::length(c - view.position);
        const Material& m = *it.material;
        candidates_.push_back(
            {&it, depth, MakeKey(it.order, m.RenderQueue(), IsTransparent(m), depth, view.overlay)});
    }
    // Opaque draws sorted by what they share (so equal ones sit together), the rest in order.
    const auto key = [](const Candidate& c) {
        const DrawItem& it = *c.item;
        const Material& m = *it.material;
        const bool transparent = IsTransparent(m);
        const bool skinned = it.bones && it.boneCount > 0;
        const glm::vec4 st = TexST(m);
        // The order key comes first, so shared state only breaks ties. Opaque draws of one queue
        // have equal keys and are gathered by state; transparent ones at different distances stay
        // far to near. Pointers are compared just to bring equal ones together.
        return std::make_tuple(c.key, transparent, skinned, static_cast<int>(m.Shader()),
                               static_cast<const void*>(it.mesh),
                               static_cast<const void*>(m.MainTexture().get()), it.subMesh,
                               static_cast<int>(m.Blend()), st.x, st.y, st.z, st.w);
    };
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });

    for (const Candidate& c : candidates_) {
        const DrawItem& it = *c.item;
        const bool skinned = it.bones && it.boneCount > 0 && it.mesh->IsSkinned();
        Group* last = groups_.empty() ? nullptr : &groups_.back();
        // Only the latest group can grow, which keeps its instances contiguous. Transparent draws
        // of one mesh and material at distances 9, 7 and 5 with nothing sorted between them become
        // one group, with the instances in that order and the key of the farthest.
        const bool merge = last && !skinned && !last->skinned && !last->canvas && last->mesh == it.mesh &&
                           last->subMesh == it.subMesh && SameOrder(last->key, c.key) &&
                           SameBatch(*last->material, *it.material);
        if (!merge) {
            Group g;
            g.mesh = it.mesh;
            g.material = it.material;
            g.subMesh = it.subMesh;
            g.skinned = skinned;
            g.bones = skinned ? it.bones : nullptr;
            g.boneCount = skinned ? it.boneCount : 0;
            g.queue = it.material->RenderQueue();
            g.transparent = IsTransparent(*it.material);
            g.depth = c.depth;
            g.key = c.key;
            g.first = static_cast<uint32_t>(instances_.size());
            groups_.push_back(g);
            // Taken again after the push, which may have moved the vector's storage.
            last = &groups_.back();
        }
        instances_.push_back(
            {skinned ? glm::mat4(1.0f) : it.model, (it.material->Color() * it.tint).ToVector4()});
        ++last->count;
    }

    for (const InstanceBatch& b : scene.batches) {
        if (!b.mesh || !b.material || !b.matrices || b.count == 0 || b.mesh->SubMeshCount() == 0) continue;
        if (!layerVisible(b.layer) || b.material->Shader() == ShaderKind::Skybox) continue;
        if (b.order.overlay != view.overlay) continue;
        Group g;
        g.mesh = b.mesh;
        g.material = b.material;
        g.queue = b.material->RenderQueue();
        g.transparent = IsTransparent(*b.material);
        g.first = static_cast<uint32_t>(instances_.size());
        const glm::vec3 bc = b.mesh->Bounds().center, be = b.mesh->Bounds().extents;
        const Color base = b.material->Color();
        // The view's own rotation in world space (the view matrix also turns +z into -z).
        const glm::mat3 facing = b.faceView ? glm::mat3(glm::inverse(view.view)) *
                                                  glm::mat3(glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)))
                                            : glm::mat3(1.0f);
        glm::vec3 sum(0.0f);
        // Instances are culled one by one but keep the batch's order; they are not sorted by
        // distance among themselves.
        for (size_t i = 0; i < b.count; ++i) {
            glm::vec3 c;
            float r;
            WorldSphere(b.matrices[i], bc, be, c, r);
            if (!frustum.SphereVisible(c, r)) {
                ++stats.culled;
                continue;
            }
            sum += c;
            Matrix4x4 model = b.matrices[i];
            if (b.faceView) {
                // Only the upper 3x3 part is turned, so the instance keeps its position, and its
                // own rotation and scale apply before the turn.
                const glm::mat3 turned = facing * glm::mat3(model);
                for (int col = 0; col < 3; ++col)
                    model[col] = glm::vec4(turned[col], 0.0f);
            }
            instances_.push_back({model, (b.colors ? base * b.colors[i] : base).ToVector4()});
        }
        g.count = static_cast<uint32_t>(instances_.size()) - g.first;
        // Skipping an empty group also keeps the average below from dividing by zero.
        if (g.count == 0) continue;
        // The whole batch sorts by the mean centre of its visible instances: centres 4 and 8 units
        // straight ahead give a depth of 6.
        g.depth = glm::length(sum / static_cast<float>(g.count) - view.position);
        g.key = MakeKey(b.order, g.queue, g.transparent, g.depth, view.overlay);
        groups_.push_back(g);
    }

    for (const CanvasDraw& cd : scene.canvases) {
        if (cd.runCount == 0 || cd.order.overlay != view.overlay) continue;
        // A canvas without a camera passes this test in every view; one with a camera shows only
        // in that camera's view.
        if (cd.camera && cd.camera != view.camera) continue;
        // Overlay views ignore the layer mask for canvases, though not for meshes.
        if (!view.overlay && !layerVisible(cd.layer)) continue;
        Group g;
        g.canvas = &cd;
        g.queue = 3000;
        // Being transparent puts the canvas in the second part of the order, where its sorting
        // order counts against transparent meshes.
        g.transparent = true;
        g.depth = view.overlay ? 0.0f : glm::length(cd.center - view.position);
        g.key = MakeKey(cd.order, g.queue, true, g.depth, view.overlay);
        groups_.push_back(g);
    }
    // Only the groups move; first and count still point at the right instances. The sort is
    // stable, so on equal keys single draws precede batches, and batches precede canvases.
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return a.key < b.key; });
}

}  // namespace engine::render::detail
