/*
 * Recovers the base name of copied objects, searches transform trees by name and places UI
 * rectangles through their anchors. The two searches differ in order, matching and treatment of
 * inactive objects, so they are not interchangeable. Everything works on its arguments and the
 * present screen size, with no stored state.
 */
#include "game/core/utils/MonoBehaviourUtils.h"

#include <deque>

#include "engine/base/Mathf.h"
#include "engine/base/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Quorvin {

std::string MonoBehaviourUtils::OriginalName(std::string_view name) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string out(name);
    // After an erase the search resumes at the same position, where the following text has moved
    // up, so "Box(Clone)(Clone)" loses both marks and gives "Box".
    for (std::size_t at = out.find(kClone); at != std::string::npos; at = out.find(kClone, at))
        out.erase(at, kClone.size());
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    std::size_t begin = 0, end = out.size();
    while (begin < end && isSpace(out[begin]))
        ++begin;
    // The begin limit stops this loop on a name made only of spaces, which gives an empty result.
    while (end > begin && isSpace(out[end - 1]))
        --end;
    return out.substr(begin, end - begin);
}

std::string MonoBehaviourUtils::OriginalName(const engine::Object* object) {
    return object ? OriginalName(object->Name()) : std::string();
}

engine::Transform* MonoBehaviourUtils::FindDeepChild(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    // Taking from the front and adding children at the back visits a whole level before the next,
    // so a shallow match wins over a deeper one. Inactive objects are searched too.
    std::deque<engine::Transform*> queue{parent};
    while (!queue.empty()) {
        engine::Transform* t = queue.front();
        queue.pop_front();
        if (t->Name() == name) return t;
        for (int i = 0; i < t->ChildCount(); ++i)
            queue.push_back(t->GetChild(i));
    }
    return nullptr;
}

engine::Transform* MonoBehaviourUtils::FindChildRecursively(engine::Transform* transform,
                                                            std::string_view text) {
    // An inactive object ends the search of its whole branch. Empty text matches the first active
    // transform, since it is found in every name.
    if (!transform || !transform->GetGameObject()->ActiveInHierarchy()) return nullptr;
    if (transform->Name().find(text) != std::string::npos) return transform;
    for (int i = 0; i < transform->ChildCount(); ++i)
        if (engine::Transform* found = FindChildRecursively(transform->GetChild(i), text)) return found;
    return nullptr;
}

void MonoBehaviourUtils::ApplyNewRect(engine::ui::RectTransform* rectTransform, const engine::Rect& rectangle,
                                      bool isAnchored) {
    if (!rectTransform) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Both sizes are divisors below, so without a usable screen the anchors stay unchanged.
    if (width <= 0.0f || height <= 0.0f) return;
    engine::Vector2 position(rectangle.x, rectangle.y);
    if (isAnchored) {
        if (!engine::Mathf::Approximately(position.x, 0.0f)) position.x += width * 0.5f;
        if (!engine::Mathf::Approximately(position.y, 0.0f)) position.y += height * 0.5f;
    }
    const engine::Vector2 screen(width, height);
    // On a 1000 by 500 screen, the rectangle (100, 50, 200, 100) gives anchors (0.1, 0.1) to (0.3,
    // 0.3); with isAnchored, (0.6, 0.6) to (0.8, 0.8).
    rectTransform->SetAnchorMin(position / screen);
    rectTransform->SetAnchorMax((position + engine::Vector2(rectangle.width, rectangle.height)) / screen);
}

}  // namespace Quorvin
