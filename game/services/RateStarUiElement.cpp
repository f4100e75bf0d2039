/*
 * Shows a star's lit state on its button's image and, while enabled, passes the button's clicks on
 * as the star's own event.
 */
#include "game/services/RateStarUiElement.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void RateStarUiElement::Refresh(bool isLit) {
    _isLit = isLit;
    engine::ui::Button* button = _button.Get();
    if (!button) return;
    // The target graphic comes first; when it is null or no Image, the button's own object is
    // searched for one.
    if (auto* image = dynamic_cast<engine::ui::Image*>(button->TargetGraphic()))
        image->SetSprite(isLit ? _litSprite : _unlitSprite);
    else if (auto* own = button->GetGameObject()->GetComponent<engine::ui::Image>())
        own->SetSprite(isLit ? _litSprite : _unlitSprite);
}

void RateStarUiElement::OnEnable() {
    if (engine::ui::Button* button = _button.Get())
        _clickToken = button->OnClick().Subscribe(this, [this] { OnStarClicked.Raise(this); });
}

void RateStarUiElement::OnDisable() {
    if (engine::ui::Button* button = _button.Get()) button->OnClick().Unsubscribe(_clickToken);
    _clickToken = 0;
}

}  // namespace Quorvin
