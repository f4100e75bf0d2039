/*
 * Walks each root canvas and copies its visible graphics, moved to world space and tinted, into
 * the draw list of the layer they belong to. A Builder lives for one root: ListFor finds or
 * creates a layer's list and Emit appends one graphic to it. The lists are sorted only after the
 * last root is done, because the Builder finds its depth counters by list position.
 */
#include "engine/ui/detail/DrawListBuilder.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalker.h"

namespace engine::ui::detail {
namespace {

int ModeRank(RenderMode m) {
    return m == RenderMode::WorldSpace ? 0 : m == RenderMode::ScreenSpaceCamera ? 1 : 2;
}

// The lists of the current root are out[firstOfRoot] and onwards, and depthCounters runs parallel
// to them: with firstOfRoot 2, out[3] uses counter 1.
struct Builder {
    std::vector<CanvasDrawList>& out;
    std::size_t firstOfRoot;
    RenderMode mode;
    std::vector<int> depthCounters;

    // Adding a list can move the others in memory, so a returned reference holds only until the
    // next call that creates one.
    CanvasDrawList& ListFor(Canvas* layer) {
        for (std::size_t i = firstOfRoot; i < out.size(); ++i)
            if (out[i].canvas.Get() == layer) return out[i];
        CanvasDrawList& list = out.emplace_back();
        list.canvas = layer;
        list.mode = mode;
        if (mode == RenderMode::ScreenSpaceCamera) list.camera = layer->RootCanvas()->WorldCamera();
        list.sortingOrder = layer->SortingOrder();
        depthCounters.push_back(0);
        return list;
    }

    void Emit(Graphic* graphic, const WalkState& state, bool drawn) {
        CanvasDrawList& list = ListFor(state.layer);
        // Depth is given out before the tests below, so graphics that are hidden or fully
        // transparent also take a number in their layer.
        graphic->SetDepthInternal(depthCounters[&list - &out[firstOfRoot]]++);
        if (!drawn) return;
        const Color tint = graphic->TintColor();
        const float alpha = tint.a * state.alpha;
        if (alpha <= 0.0f || graphic->GetColor().a <= 0.0f) return;
        RectTransform* rt = graphic->GetRectTransform();
        if (!rt) return;
        const UIMesh& mesh = graphic->GetMesh();
        if (mesh.indices.empty()) return;

        const bool clipped = state.clipped && graphic->Maskable();
        if (clipped && (state.clip.width <= 0.0f || state.clip.height <= 0.0f)) return;  // an empty mask
        // World-space canvases get no scissor: a mask there only drops graphics that lie wholly
        // outside it, and one that is partly outside is drawn whole.
        const bool scissor = clipped && mode != RenderMode::WorldSpace;
        const Matrix4x4& m = rt->LocalToWorldMatrix();
        const std::size_t base = list.vertices.size();
        // With a white tint and full group alpha the vertex colours are copied as they are,
        // without a round trip through Color.
        const bool tinted = !(tint == Color::white) || state.alpha != 1.0f;
        const Color mult(tint.r, tint.g, tint.b, alpha);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const UIVertex& v : mesh.vertices) {
            UIVertex out = v;
            out.position = Vector3(m * Vector4(v.position, 1.0f));
            if (tinted) out.color = Color32(Color(v.color) * mult);
            x0 = std::min(x0, out.position.x);
            y0 = std::min(y0, out.position.y);
            x1 = std::max(x1, out.position.x);
            y1 = std::max(y1, out.position.y);
            list.vertices.push_back(out);
        }
        // Wholly outside the mask: take it back out. (Camera canvases clip in pixels, not in
        // world x/y; the scissor alone does it there.)
        const Rect& c = state.clip;
        // Touching edges count as outside. No indices have been added yet, so cutting the vertices
        // back to base undoes the graphic completely.
        if (clipped && mode != RenderMode::ScreenSpaceCamera &&
            (x1 <= c.xMin() || x0 >= c.xMax() || y1 <= c.yMin() || y0 >= c.yMax())) {
            list.vertices.resize(base);
            return;
        }
        for (const MeshSection& section : mesh.sections) {
            if (section.indexCount == 0) continue;
            std::shared_ptr<Texture2D> tex = section.texture ? section.texture : graphic->MainTexture();
            const std::uint32_t first = static_cast<std::uint32_t>(list.indices.size());
            // Mesh indices count from the graphic's first vertex and are shifted to its place in
            // the list: with base 8, index 2 becomes 10.
            for (std::uint32_t i = 0; i < section.indexCount; ++i)
                list.indices.push_back(static_cast<std::uint32_t>(base) +
                                       mesh.indices[section.firstIndex + i]);
            UIDrawCommand* last = list.commands.empty() ? nullptr : &list.commands.back();
            // Only the last command is a candidate for merging, which keeps the draw order. Its
            // index run ends exactly where this section begins, so raising the count is enough.
            if (last && last->texture == tex && last->clipped == scissor &&
                (!scissor || last->clipRect == state.clip)) {
                last->indexCount += section.indexCount;
            } else {
                UIDrawCommand cmd;
                cmd.texture = std::move(tex);
                cmd.firstIndex = first;
                cmd.indexCount = section.indexCount;
                cmd.clipped = scissor;
                if (scissor) cmd.clipRect = state.clip;
                list.commands.push_back(std::move(cmd));
            }
        }
        ++list.graphicCount;
    }
};

}  // namespace

void BuildDrawLists(std::vector<CanvasDrawList>& out) {
    out.clear();
    for (Canvas* root : Canvas::RootCanvasesInDrawOrder()) {
        Builder b{out, out.size(), root->EffectiveRenderMode(), {}};
        WalkState initial;
        initial.layer = root;
        // Creates the root's list before the walk, so it comes first and exists even when the
        // canvas draws nothing.
        b.ListFor(root);
        WalkGraphics(root->GetGameObject(), initial, nullptr,
                     [&b](Graphic* g, const WalkState& s, bool drawn) { b.Emit(g, s, drawn); });
    }
    // Mode outranks sorting order: an overlay list with order -5 still comes after a world list
    // with order 10. The sort is stable, so equal lists keep the order of their roots, and a root
    // stays ahead of its nested layers.
    std::stable_sort(out.begin(), out.end(), [](const CanvasDrawList& a, const CanvasDrawList& b) {
        if (ModeRank(a.mode) != ModeRank(b.mode)) return ModeRank(a.mode) < ModeRank(b.mode);
        return a.sortingOrder < b.sortingOrder;
    });
}

}  // namespace engine::ui::detail
