#pragma once
// Button: raises OnClick when pressed and released over it (a click), if interactable.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    void Serialize(engine::Archive& ar) { Selectable::Serialize(ar); }
    Event<>& OnClick() { return onClick_; }
    // Clicks from code (as a click would), when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    Event<> onClick_;
};

}  // namespace engine::ui
