#pragma once
// RectTransform: the transform of UI elements. Besides the pose it holds a rectangle placed
// relative to the parent's rectangle by anchors (fractions of the parent's size), a pivot
// (fraction of its own size), an anchored position (pivot offset from the anchor reference
// point) and a size delta (size beyond what the anchors span).
//
//   size          = parentSize * (anchorMax - anchorMin) + sizeDelta
//   localPosition = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect          = (-pivot * size, size) in its own local space
//
// The anchored position is the stored value: when the parent's rectangle changes, the local
// position follows; setting the local (or world) position directly updates the anchored position.
// Make one with GameObject::Create(name, parent, std::make_unique<RectTransform>()).
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/object/Transform.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RectTransform : public Transform {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    // Animatable channels: anchoredPosition.x|y, sizeDelta.x|y, anchorMin.x|y, anchorMax.x|y,
    // pivot.x|y, localScale.x|y|z (and Transform's own).
    static void RegisterAnimatableProperties();

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // Sets the size on one axis keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rect `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors at the corners of the parent, no offsets: the rect covers the parent.
    void Stretch();

    // Recomputes the local position and rectangle from the parent now.
    void ForceUpdateRectTransforms();

    RectTransform* ParentRect() const;
    // Changes whenever the rectangle (size or pivot) changes.
    std::uint64_t RectVersion() const;

    // Several values at once, with one recalculation (layout uses it).
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The UI roles of this object's components (see detail/UIComponentCache.h).
    detail::UIComponentCache& ComponentCache() const { return componentCache_; }

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    void Recalculate();
    void EnsureUpToDate() const;
    void ParentSpace(Vector2& parentMin, Vector2& parentSize) const;
    void NotifyParentLayout(Transform* parent);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    // The local xy this rect last wrote; a different local position was set from outside.
    Vector2 appliedLocal_{0.0f, 0.0f};
    std::uint64_t rectVersion_ = 0;
    const Transform* seenParent_ = nullptr;
    std::uint64_t seenParentVersion_ = ~std::uint64_t{0};
    bool recalculating_ = false;
    Ref<Transform> lastParent_;
    mutable detail::UIComponentCache componentCache_;
};

}  // namespace engine::ui

namespace engine {
class GameObject;
}

namespace engine::ui {
// The transform as a rect transform, or null. The exact-type checks come first: they are much
// cheaper than a full cast, and UI walks ask this for every element (and world-space canvases for
// every plain object above them) every frame.
inline RectTransform* AsRectTransform(const Transform* t) {
    if (!t) return nullptr;
    const std::type_info& type = typeid(*t);
    if (type == typeid(RectTransform)) return static_cast<RectTransform*>(const_cast<Transform*>(t));
    if (type == typeid(Transform)) return nullptr;
    return dynamic_cast<RectTransform*>(const_cast<Transform*>(t));
}

// A new object with a rect transform, under `parent` (or at the scene root).
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);
}  // namespace engine::ui
