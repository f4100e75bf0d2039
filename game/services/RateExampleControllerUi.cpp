/*
 * Ties the button's click subscription to the life of this component.
 */
#include "game/services/RateExampleControllerUi.h"

#include "game/services/RateManager.h"

namespace Quorvin::Rate::Example {

void RateExampleControllerUi::Start() {
    if (engine::ui::Button* button = _button.Get())
        _token = button->OnClick().Subscribe(this, [] { RateManager::Instance()->TryRateApp(true); });
}

void RateExampleControllerUi::OnDestroy() {
    // The button is looked up again because it may be gone by now.
    if (engine::ui::Button* button = _button.Get()) button->OnClick().Unsubscribe(_token);
}

}  // namespace Quorvin::Rate::Example
