#pragma once
// A page button that plays a haptic impact when clicked (Medium unless the data says otherwise).
#include "engine/data/Archive.h"
#include "game/core/components/ButtonBase.h"
#include "game/core/haptics/ImpactFeedback.h"

namespace Quorvin {

class TapticButton : public ButtonBase {
public:
    TapticPlugin::ImpactFeedback impactFeedbackType = TapticPlugin::ImpactFeedback::Medium;

    void Click() override;

    void Serialize(engine::Archive& ar) {
        ButtonBase::Serialize(ar);
        ar.Field("impactFeedbackType", impactFeedbackType, TapticPlugin::ImpactFeedback::Medium);
    }
};

}  // namespace Quorvin
