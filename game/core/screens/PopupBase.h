#pragma once
// A page that the screens manager stacks above the current screen. Its close buttons close it
// (through the manager, with the default record: animated and unblocking) while it is shown.
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/screens/ScreenBase.h"

namespace Quorvin {

class PopupBase : public ScreenBase {
public:
    void Show() override;
    void Hide(ScreenHideRecord record) override;

    // Asks the screens manager to hide this popup with the default record.
    void ClosePopup();
    // Subclasses close in their own way.
    virtual void CloseButtonClicked() { ClosePopup(); }

    std::vector<engine::Ref<engine::ui::Button>>& CloseButtons() { return closeButtons; }

    void Serialize(engine::Archive& ar);
    void OnDestroy() override { RemoveCloseListeners(); }

protected:
    std::vector<engine::Ref<engine::ui::Button>> closeButtons;

private:
    struct Listener {
        engine::Ref<engine::ui::Button> button;
        engine::EventToken token = 0;
    };
    void RemoveCloseListeners();

    std::vector<Listener> _closeListeners;
};

}  // namespace Quorvin
