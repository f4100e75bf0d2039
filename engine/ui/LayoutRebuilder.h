#pragma once
// The layout pass. A change that affects layout marks the element's layout root (the top-most
// ancestor reached through layout groups) for rebuilding; once a frame (or when forced) every
// marked root is rebuilt in four steps: horizontal sizes bottom-up, horizontal placement
// top-down, then the same vertically (heights may depend on widths, as wrapped text does).
//
// Marks made while a rebuild runs are dropped (the pass is already settling that tree);
// layout groups that must run again use MarkLayoutForRebuildNextFrame.
#include <cstddef>

namespace engine {
class Trackable;
}

namespace engine::ui {

class RectTransform;
class ICanvasElement;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void MarkLayoutForRebuildNextFrame(RectTransform* rect);
    // Rebuilds the layout of `root` and everything it controls now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    // Canvas elements that take part in the layout pass (scroll views): Rebuild(Prelayout) runs
    // before the pending layouts, Rebuild(PostLayout) after them. `owner` is the component
    // whose death ends the registration.
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, const Trackable* owner);
    static void UnRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);

    // Runs everything pending. The UI system calls it once a frame before drawing.
    static void PerformUpdate();
    static bool IsRebuildingLayout();
    static std::size_t PendingCount();
};

}  // namespace engine::ui
