/*
 * Each SetActivity receives the final state, with the inverse flag already applied, and writes it
 * straight to its target. Nothing here remembers the last state, so a repeated call writes again,
 * and for an animator that means another restart.
 */
#include "game/ui/widgets/SwitchableUiElements.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void SwitchableUiAnimator::SetActivity(bool isActive) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetEnabled(isActive);
    if (!isActive) return;
    // Rebinding alone would leave the new pose to a later update; the zero-time evaluation applies
    // it within this call.
    animator->Rebind();
    animator->Evaluate(0.0f);
}

void SwitchableUiButtonElement::SetActivity(bool isActive) {
    engine::ui::Button* button = _button.Get();
    if (!button) return;
    switch (_switchType) {
        case SwitchType::Enabling:
            button->SetEnabled(isActive);
            break;
        case SwitchType::Interactable:
            button->SetInteractable(isActive);
            break;
        // Unlike the two cases above, this switches the button's whole object, children included.
        case SwitchType::Activity:
            button->GetGameObject()->SetActive(isActive);
            break;
        case SwitchType::None:
            break;
    }
}

void SwitchableUiCanvasGroupElement::SetActivity(bool isActive) {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(isActive ? _enabledAlpha : _disabledAlpha);
}

void SwitchableUiGroupElement::SetActivity(bool isActive) {
    // A copy: a member's change may not reshape the walk.
    const std::vector<engine::Ref<SwitchableUiElementBase>> members = _switchableUiElements;
    // SetActivity is called directly because the inverse is resolved here: switching on an inverse
    // member gives true != true, so it goes off. Going through SwitchActivity would apply the flag
    // a second time.
    for (const auto& ref : members)
        if (SwitchableUiElementBase* element = ref.Get()) element->SetActivity(isActive != element->IsInverse());
}

void SwitchableUiImageElement::SetActivity(bool isActive) {
    engine::ui::Image* image = _image.Get();
    if (!image) return;
    // The flags are tested separately, so a type of 3 changes both and 0 changes nothing.
    if (_type & Color) image->SetColor(isActive ? _enableColor : _disableColor);
    if (_type & Sprite) image->SetSprite(isActive ? _enableSprite : _disableSprite);
}

void SwitchableUiTextElement::SetActivity(bool isActive) {
    TextUniversal* label = _textUniversal.Get();
    if (!label) return;
    if (_type & Color) label->SetColor(isActive ? _enableColor : _disableColor);
    if (_type & Text) label->SetText(isActive ? _enableText : _disableText);
    if (_type & StrikeThrough) label->SetStrikeThrough(!isActive);
}

}  // namespace Quorvin
