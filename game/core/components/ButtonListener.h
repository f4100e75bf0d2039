#pragma once
// Turns the toolkit's pointer presses on its element into plain events. Losing application focus
// also raises EventPointerUp, so a press held while the application goes to the background is
// released (the toolkit may report the release again later).
#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvin {

class ButtonListener : public engine::ui::UIBehaviour,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IPointerClickHandler {
public:
    engine::Event<> EventPointerDown;
    engine::Event<> EventPointerUp;
    engine::Event<> EventPointerClick;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    void OnApplicationFocus(bool focused) override;

    // No fields of its own.
    void Serialize(engine::Archive& /*ar*/) {}
};

}  // namespace Quorvin
