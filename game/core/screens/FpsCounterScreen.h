#pragma once
// The frames-per-second page: one switchable element turned on or off.
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/screens/ScreenBase.h"

namespace Quorvin {

class FpsCounterScreen : public ScreenBase {
public:
    void SwitchActivity(bool isActive) {
        if (SwitchableUiElementBase* element = _switchableUiElement.Get()) element->SwitchActivity(isActive);
    }

    engine::Ref<SwitchableUiElementBase> _switchableUiElement;

    void Serialize(engine::Archive& ar) {
        ScreenBase::Serialize(ar);
        ar.Field("_switchableUiElement", _switchableUiElement);
    }
};

}  // namespace Quorvin
