#pragma once
// Reads the layout sizes of a rectangle from the layout elements on its object: among the
// active elements the highest layout priority that sets a value (>= 0) wins, and among equal
// priorities the largest value. Preferred sizes are never below minimum sizes.
#include <functional>

#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    // axis 0 = horizontal, 1 = vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);

    static float GetMinWidth(const RectTransform* r) {
        return GetLayoutProperty(
            r, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
    }
    static float GetPreferredWidth(const RectTransform* r);
    static float GetFlexibleWidth(const RectTransform* r) {
        return GetLayoutProperty(
            r, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
    }
    static float GetMinHeight(const RectTransform* r) {
        return GetLayoutProperty(
            r, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
    }
    static float GetPreferredHeight(const RectTransform* r);
    static float GetFlexibleHeight(const RectTransform* r) {
        return GetLayoutProperty(
            r, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
    }

    // Minimum, preferred and flexible size on one axis in one pass over the elements.
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);

    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

}  // namespace engine::ui
