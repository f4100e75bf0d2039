/*
 * Holds the size overrides of one object and requests a new layout when one changes; setters
 * compare first, so setting an equal value costs no rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/Archive.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutElement::SetIgnoreLayout(bool v) {
    if (v == ignoreLayout_) return;
    ignoreLayout_ = v;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    if (v == priority_) return;
    priority_ = v;
    SetDirty();
}

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // While disabled or inactive it still changes the parent's layout (it left it).
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    LayoutRebuilder::MarkLayoutForRebuild(rt);
    // The climb from rt stops at a parent without an active layout group, so a parent that only
    // sizes itself must be marked directly. If both calls find the same root, it is queued once.
    if (RectTransform* parent = rt->ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(parent);
}

}  // namespace engine::ui

namespace engine::ui {

void LayoutElement::Serialize(Archive& ar) {
    ar.Field("_ignoreLayout", ignoreLayout_, false);
    ar.Field("_minWidth", minWidth_, -1.0f);
    ar.Field("_minHeight", minHeight_, -1.0f);
    ar.Field("_preferredWidth", preferredWidth_, -1.0f);
    ar.Field("_preferredHeight", preferredHeight_, -1.0f);
    ar.Field("_flexibleWidth", flexibleWidth_, -1.0f);
    ar.Field("_flexibleHeight", flexibleHeight_, -1.0f);
    ar.Field("_layoutPriority", priority_, 1);
}

}  // namespace engine::ui
