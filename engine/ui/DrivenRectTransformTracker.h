#pragma once
// Records which rectangle properties a layout component drives, so tools and other components
// can tell a value is set by layout. Clearing it hands the properties back.
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine::ui {

class RectTransform;

enum DrivenTransformProperties : unsigned {
    DrivenNone = 0,
    DrivenAnchoredPositionX = 1u << 1,
    DrivenAnchoredPositionY = 1u << 2,
    DrivenAnchorMinX = 1u << 3,
    DrivenAnchorMinY = 1u << 4,
    DrivenAnchorMaxX = 1u << 5,
    DrivenAnchorMaxY = 1u << 6,
    DrivenSizeDeltaX = 1u << 7,
    DrivenSizeDeltaY = 1u << 8,
    DrivenPivotX = 1u << 9,
    DrivenPivotY = 1u << 10,
};

class DrivenRectTransformTracker {
public:
    struct Entry {
        Ref<RectTransform> rect;
        unsigned properties = 0;
    };
    void Add(RectTransform* rect, unsigned properties);
    void Clear() { entries_.clear(); }
    // The properties driven on `rect` (0 when none).
    unsigned Driven(const RectTransform* rect) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine::ui
