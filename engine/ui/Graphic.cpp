/*
 * Keeps a cached mesh and a separate fade tint for a UI element. Changes only set a dirty flag or
 * queue a layout rebuild; the mesh itself is refilled when GetMesh is next called. The tint stays
 * out of the mesh, so a running fade causes no rebuilds.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Archive.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIAnimations.h"

namespace engine::ui {
namespace {
// Channel key of the tint fade (one per graphic).
const char kTintChannel = 0;
}  // namespace

Graphic::~Graphic() = default;

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetGameObject());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
}

// An inactive graphic skips the request; OnEnable marks everything dirty, so the layout catches up
// then.
void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

const UIMesh& Graphic::GetMesh() {
    if (verticesDirty_ || MeshStale()) {
        VertexHelper vh(mesh_);
        // The default OnPopulateMesh dereferences the rectangle, so without one it must not run.
        if (GetRectTransform()) OnPopulateMesh(vh);
        // Cleared after filling, so a SetVerticesDirty call made from inside OnPopulateMesh has no
        // lasting effect.
        verticesDirty_ = false;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetRectTransform()->GetRect();
    vh.AddRect(r, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Color32(color_));
}

bool Graphic::IsRaycastLocationValid(Vector2) const {
    return true;
}

void Graphic::Awake() {
    // Graphics live in rectangles; swap a plain transform for one.
    if (!GetRectTransform()) GetGameObject()->ReplaceTransform(std::make_unique<RectTransform>());
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // The parent's layout loses this element.
    if (RectTransform* rt = GetRectTransform())
        if (RectTransform* parent = rt->ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(parent);
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // During the layout pass the size came from layout itself; asking again would loop.
    if (!LayoutRebuilder::IsRebuildingLayout()) SetLayoutDirty();
}

// Channels that are switched off keep their current tint: with useRGB false only the target's
// alpha is taken. A new fade replaces the running one and starts from the tint reached so far.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color from = tint_;
    Color to = target;
    if (!useRGB) to = Color(from.r, from.g, from.b, target.a);
    if (!useAlpha) to.a = from.a;
    // The address of kTintChannel serves as the key, not its value. Stopping comes before the
    // immediate case too, or an older fade would overwrite the tint set there.
    detail::UIAnimations::Stop(this, &kTintChannel);
    if (duration <= 0.0f || !IsActive()) {
        tint_ = to;
        return;
    }
    float elapsed = 0.0f;
    detail::UIAnimations::Start(
        this, &kTintChannel,
        [this, from, to, duration, ignoreTimeScale, elapsed](float dt, float udt) mutable {
            // The lambda owns its copy of elapsed, which is why it is mutable. For a 0.2 s fade, a
            // first step of 0.05 s gives t = 0.25, and it returns false once t reaches 1.
            elapsed += ignoreTimeScale ? udt : dt;
            float t = elapsed / duration;
            tint_ = Color::Lerp(from, to, t);
            return t < 1.0f;
        });
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white RGB is a placeholder; useRGB is false, so only alpha changes.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

}  // namespace engine::ui

namespace engine::ui {

void Graphic::Serialize(Archive& ar) {
    ar.Field("_color", color_, Color::white);
    ar.Field("_raycastTarget", raycastTarget_, true);
    ar.Field("_maskable", maskable_, true);
}

// Loading sets the fields without the setters, so the mesh and layout are marked dirty here.
void Graphic::OnAfterLoad() {
    SetAllDirty();
}

}  // namespace engine::ui
