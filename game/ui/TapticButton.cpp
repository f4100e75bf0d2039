/*
 * Asks the haptics manager for the configured impact on each click.
 */
#include "game/ui/TapticButton.h"

#include "game/core/haptics/TapticManager.h"

namespace Quorvin {

void TapticButton::Click() {
    TapticPlugin::TapticManager::Instance()->Impact(impactFeedbackType);
}

}  // namespace Quorvin
