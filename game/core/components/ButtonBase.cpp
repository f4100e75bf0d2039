/*
 * Pairs one click subscription with each shown period, using the token as the listening flag.
 */
#include "game/core/components/ButtonBase.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void ButtonBase::Create() {
    if (!button) button = GetComponent<engine::ui::Button>();
}

void ButtonBase::Show() {
    // A repeated Show keeps the single subscription, so one click runs Click once.
    if (_clickToken != 0) return;
    engine::ui::Button* b = button.Get();
    if (!b) return;
    // Hide must unsubscribe here even after SetButton.
    _listened = b;
    _clickToken = b->OnClick().Subscribe(this, [this] { Click(); });
}

void ButtonBase::Hide() {
    if (engine::ui::Button* b = _listened.Get()) b->OnClick().Unsubscribe(_clickToken);
    _listened.Reset();
    _clickToken = 0;
}

}  // namespace Quorvin
