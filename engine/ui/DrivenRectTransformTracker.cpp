/*
 * Keeps a list of rectangles with the property bits driven on each, one entry per rectangle.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void DrivenRectTransformTracker::Add(RectTransform* rect, unsigned properties) {
    for (auto& e : entries_)
        if (e.rect.Get() == rect) {
            // Merging keeps earlier bits: DrivenSizeDeltaX followed by DrivenSizeDeltaY leaves
            // both set in one entry.
            e.properties |= properties;
            return;
        }
    entries_.push_back(Entry{rect, properties});
}

unsigned DrivenRectTransformTracker::Driven(const RectTransform* rect) const {
    unsigned p = 0;
    for (const auto& e : entries_)
        if (e.rect.Get() == rect) p |= e.properties;
    return p;
}

}  // namespace engine::ui
