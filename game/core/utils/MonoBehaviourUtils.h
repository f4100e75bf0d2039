#pragma once
// Scene-object helpers: the original name of a copy (also the pool key) and hierarchy searches.
#include <string>
#include <string_view>

namespace engine {
class Object;
class Transform;
struct Rect;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Quorvin {

struct MonoBehaviourUtils {
    // The name with every "(Clone)" removed, then trimmed.
    static std::string OriginalName(const engine::Object* object);
    static std::string OriginalName(std::string_view name);
    // Breadth first from `parent` itself: the first transform named exactly `name`.
    static engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name);
    // Depth first from `transform` itself, active objects only: the first whose name contains `text`.
    static engine::Transform* FindChildRecursively(engine::Transform* transform, std::string_view text);
    // Anchors from a rectangle in screen pixels: minimum = position / screen size, maximum =
    // (position + size) / screen size. With `isAnchored` each non-zero position coordinate is first
    // shifted by half the screen's width or height.
    static void ApplyNewRect(engine::ui::RectTransform* rectTransform, const engine::Rect& rectangle,
                             bool isAnchored);
};

}  // namespace Quorvin
