#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    if (!rect) return 0.0f;
    const GameObject* g = rect->GetGameObject();
    float value = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& c : g->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->IsActiveAndEnabled()) continue;
        const int priority = e->LayoutPriority();
        if (priority < bestPriority) continue;
        const float v = property(*e);
        if (v < 0.0f) continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetPreferredWidth(const RectTransform* r) {
    return std::max(GetMinWidth(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
}

float LayoutUtility::GetPreferredHeight(const RectTransform* r) {
    return std::max(GetMinHeight(r),
                    GetLayoutProperty(r, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace engine::ui
