/*
 * Turns the layout values of an object's components into one minimum, preferred and flexible size
 * per axis. The single-value getters run GetLayoutProperty with a lambda that picks the value,
 * while GetSizes applies the same selection to three values in one walk, so a change to the
 * selection rule has to be made in both. Entries that are not layout elements, or are not active
 * and enabled, are skipped. No result is kept between calls.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // A null rect gives 0, not defaultValue; defaultValue is returned when no element supplies a
    // value.
    if (!rect) return 0.0f;
    const GameObject* g = rect->GetGameObject();
    float value = defaultValue;
    int bestPriority = INT_MIN;
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& entry : detail::UIComponents(g, scratch)) {
        if (!(entry.kinds & detail::kKindLayoutElement) || !entry.component->IsActiveAndEnabled()) continue;
        ILayoutElement* e = entry.element;
        const int priority = e->LayoutPriority();
        if (priority < bestPriority) continue;
        const float v = property(*e);
        // A negative value means the element leaves this property unset. Skipping it before
        // bestPriority is raised lets a lower priority answer: with -1 at priority 5 and 30 at
        // priority 0, the result is 30.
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
    return std::max(GetMinWidth(r), GetLayoutProperty(
                                        r, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
}

float LayoutUtility::GetPreferredHeight(const RectTransform* r) {
    return std::max(GetMinHeight(r),
                    GetLayoutProperty(
                        r, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
    min = preferred = flexible = 0.0f;
    if (!rect) return;
    // The same rule as GetLayoutProperty, for the three values at once.
    int best[3] = {INT_MIN, INT_MIN, INT_MIN};
    float value[3] = {0.0f, 0.0f, 0.0f};
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& entry : detail::UIComponents(rect->GetGameObject(), scratch)) {
        if (!(entry.kinds & detail::kKindLayoutElement) || !entry.component->IsActiveAndEnabled()) continue;
        const ILayoutElement* e = entry.element;
        const int priority = e->LayoutPriority();
        const float v[3] = {axis == 0 ? e->MinWidth() : e->MinHeight(),
                            axis == 0 ? e->PreferredWidth() : e->PreferredHeight(),
                            axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            // Each of the three values keeps its own winning priority, so they may come from
            // different elements. Minimum 50 and preferred -1 at priority 2, beside 10 and 30 at
            // priority 0, select 50 and 30; the clamp below then raises preferred to 50.
            if (priority < best[k] || v[k] < 0.0f) continue;
            if (priority > best[k]) {
                value[k] = v[k];
                best[k] = priority;
            } else if (v[k] > value[k]) {
                value[k] = v[k];
            }
        }
    }
    min = value[0];
    preferred = std::max(value[0], value[1]);
    flexible = value[2];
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
