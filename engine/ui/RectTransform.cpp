/*
 * Computes a rectangle from its parent's and keeps size, anchored position and local position in
 * step. Recalculate is the centre: setters store values and call it, and when the rect changes it
 * informs the object's UI behaviours and then recalculates the child rects. Readers such as
 * GetRect also pull, through EnsureUpToDate, which recalculates when the parent or its version
 * differs from those last used. Position changes from outside arrive in OnTransformChanged, where
 * recalculating_ and appliedLocal_ tell them from this class's own writes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/Archive.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {
namespace {
// One counter serves all rects, so versions handed out for two different parents never match. It
// starts at 1, leaving 0 to stand for "no parent rect" in EnsureUpToDate.
std::uint64_t NextRectVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}
}  // namespace

void RectTransform::Awake() {
    // Recalculate takes a new version only if the rect differs from the stored one, so a rect that
    // keeps its default size would otherwise stay at version 0.
    rectVersion_ = NextRectVersion();
    lastParent_ = Parent();
    Recalculate();
}

void RectTransform::OnEnable() {
    NotifyParentLayout(Parent());
}
void RectTransform::OnDisable() {
    NotifyParentLayout(Parent());
}

void RectTransform::NotifyParentLayout(Transform* parent) {
    if (auto* p = AsRectTransform(parent)) LayoutRebuilder::MarkLayoutForRebuild(p);
}

RectTransform* RectTransform::ParentRect() const {
    return AsRectTransform(Parent());
}

void RectTransform::ParentSpace(Vector2& parentMin, Vector2& parentSize) const {
    if (RectTransform* p = ParentRect()) {
        Rect r = p->GetRect();
        parentMin = r.min();
        parentSize = r.size();
    } else {
        // Without a parent rect the anchors have no effect: the size is sizeDelta and the local
        // position is the anchored position.
        parentMin = Vector2(0.0f);
        parentSize = Vector2(0.0f);
    }
}

void RectTransform::EnsureUpToDate() const {
    if (recalculating_) return;
    RectTransform* p = ParentRect();
    // Asking the parent for its version first brings the parent up to date, and so on up the
    // chain.
    std::uint64_t parentVersion = p ? p->RectVersion() : 0;
    if (seenParent_ != Parent() || seenParentVersion_ != parentVersion)
        const_cast<RectTransform*>(this)->Recalculate();
}

std::uint64_t RectTransform::RectVersion() const {
    EnsureUpToDate();
    return rectVersion_;
}

void RectTransform::Recalculate() {
    if (recalculating_) return;
    recalculating_ = true;
    Vector2 pmin, psize;
    // This also refreshes the parent, so the rectVersion_ read directly below belongs to the rect
    // used here.
    ParentSpace(pmin, psize);
    RectTransform* p = ParentRect();
    seenParent_ = Parent();
    seenParentVersion_ = p ? p->rectVersion_ : 0;

    // In an 800x600 parent with a centred pivot, anchors (0,0) to (1,0), pivot 0.5, sizeDelta
    // (-20,50) and anchored position (0,25) give size 780x50, anchor reference (0,-300) and local
    // position (0,-275).
    Vector2 size = psize * (anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 anchorRef = pmin + psize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    Vector2 local = anchorRef + anchoredPosition_;
    Rect rect(-pivot_ * size, size);

    const bool rectChanged = !(rect == rect_);
    rect_ = rect;
    // A mere move keeps the version, because children are placed in this rect's local space and
    // need no update.
    if (rectChanged) rectVersion_ = NextRectVersion();
    Vector3 lp = LocalPosition();
    if (lp.x != local.x || lp.y != local.y) {
        appliedLocal_ = local;
        SetLocalPosition(Vector3(local, lp.z));
    }
    // Cleared before the callbacks, so that one of them may resize this rect and have the change
    // take effect.
    recalculating_ = false;

    if (!rectChanged) return;
    // A callback may destroy this object; the guard is tested before any member is touched again.
    Ref<RectTransform> guard(this);
    UIBehaviour::ForEach(GetGameObject(), false,
                         [](UIBehaviour* b) { b->OnRectTransformDimensionsChange(); });
    if (!guard) return;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* child = AsRectTransform(GetChild(i))) child->Recalculate();
}

void RectTransform::ForceUpdateRectTransforms() {
    Recalculate();
}

void RectTransform::OnTransformChanged() {
    if (recalculating_) return;
    // Someone set the local position directly (or reparenting kept the world pose): the
    // anchored position follows, measured from the current parent.
    Vector3 lp = LocalPosition();
    // This is Recalculate's placement solved for the anchored position: with the anchor reference
    // at (0,-300), a local position of (10,-250) stores (10,50). The size does not depend on it,
    // so no recalculation follows.
    if (lp.x != appliedLocal_.x || lp.y != appliedLocal_.y) {
        Vector2 pmin, psize;
        ParentSpace(pmin, psize);
        Vector2 anchorRef = pmin + psize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
        anchoredPosition_ = Vector2(lp.x, lp.y) - anchorRef;
        appliedLocal_ = Vector2(lp.x, lp.y);
    }
}

void RectTransform::OnParentChanged() {
    Transform* parent = Parent();
    Transform* old = lastParent_.Get();
    // Both the parent that lost the child and the one that gained it need a new layout; an
    // unchanged parent is marked once.
    if (old != parent) NotifyParentLayout(old);
    NotifyParentLayout(parent);
    lastParent_ = parent;
    Recalculate();
    UIBehaviour::ForEach(GetGameObject(), true, [](UIBehaviour* b) { b->OnTransformParentChanged(); });
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Recalculate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    EnsureUpToDate();
    anchorMin_ = min;
    anchorMax_ = max;
    Recalculate();
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                                 Vector2 sizeDelta) {
    // Comes before the comparison because equal values return early, and the rect must still
    // follow a changed parent.
    EnsureUpToDate();
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && anchoredPosition == anchoredPosition_ &&
        sizeDelta == sizeDelta_)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Recalculate();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Recalculate();
}

Vector2 RectTransform::AnchoredPosition() const {
    EnsureUpToDate();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureUpToDate();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Recalculate();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return Vector3(AnchoredPosition(), LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition(Vector2(v));
    // Read again after the call above, which may have moved x and y. The z value is held in the
    // local position alone.
    Vector3 lp = LocalPosition();
    if (lp.z != v.z) SetLocalPosition(Vector3(lp.x, lp.y, v.z));
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Recalculate();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right in place. On x, with sizeDelta 100,
    // pivot 0.5 and position 10, the offsets are -40 and 60; setting the minimum to -60 gives
    // sizeDelta 120 and position 0, so the maximum stays 60.
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1.0f) - pivot_);
    Recalculate();
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Recalculate();
}

Rect RectTransform::GetRect() const {
    EnsureUpToDate();
    return rect_;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = GetRect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4& m = LocalToWorldMatrix();
    for (auto& c : corners)
        c = Vector3(m * Vector4(c, 1.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 pmin, psize;
    ParentSpace(pmin, psize);
    Vector2 sd = sizeDelta_;
    // The size formula solved for sizeDelta: 300 wide in an 800 wide parent with anchors 0 to 1
    // stores -500. With such spread anchors the size still follows later changes of the parent.
    sd[i] = size - psize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    EnsureUpToDate();
    // The pivot is what gets positioned, so its distance from the edge is added to the inset. For
    // the right edge, inset 10, size 100 and pivot 0.5 give -60, which puts the right side at -10.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Recalculate();
}

void RectTransform::Stretch() {
    anchorMin_ = Vector2(0.0f);
    anchorMax_ = Vector2(1.0f);
    sizeDelta_ = Vector2(0.0f);
    anchoredPosition_ = Vector2(0.0f);
    Recalculate();
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
}

}  // namespace engine::ui

namespace engine::ui {

void RectTransform::Serialize(Archive& ar) {
    if (ar.IsWriting()) {
        EnsureUpToDate();
    } else {
        // The local x and y of a rect transform follow from its placement; the anchored position
        // in the data is what counts, even when left out (zero).
        anchoredPosition_ = Vector2(0.0f);
    }
    // These defaults match the member initializers in the header; keep the two in step, as a field
    // left out of the data takes the default given here.
    ar.Field("_anchorMin", anchorMin_, Vector2(0.5f));
    ar.Field("_anchorMax", anchorMax_, Vector2(0.5f));
    ar.Field("_pivot", pivot_, Vector2(0.5f));
    ar.Field("_anchoredPosition", anchoredPosition_, Vector2(0.0f));
    ar.Field("_sizeDelta", sizeDelta_, Vector2(100.0f));
}

void RectTransform::OnAfterLoad() {
    // Serialize only fills in the fields, so the rect and local position are derived from them
    // here.
    Recalculate();
}

}  // namespace engine::ui
