#pragma once
// The switchable looks: each turns SwitchActivity(on) (on XOR its own inverse flag) into one
// change of a component: an animator restarted or stopped, a button's enabled, interactable or
// active flag, a canvas group's alpha, a group of objects, an image's colour or sprite, a label's
// colour, text or strike-through, or a list of other switchables (each with its own inverse).
// Unset targets are skipped.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Color.h"
#include "engine/data/Archive.h"
#include "engine/data/EnumNames.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/utils/GameObjectsSwitcher.h"
#include "game/ui/widgets/TextUniversal.h"

namespace Quorvin {

// On: enabled, rebound and evaluated at zero time, so it restarts from its default state at once.
class SwitchableUiAnimator : public SwitchableUiElementBase {
public:
    engine::Ref<engine::Animator> _animator;

    void SetActivity(bool isActive) override;
    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_animator", _animator);
    }
};

class SwitchableUiButtonElement : public SwitchableUiElementBase {
public:
    enum class SwitchType { None = 0, Enabling = 1, Interactable = 2, Activity = 3 };

    engine::Ref<engine::ui::Button> _button;
    SwitchType _switchType = SwitchType::None;

    void SetActivity(bool isActive) override;
    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_button", _button);
        ar.Field("_switchType", _switchType, SwitchType::None);
    }
};

inline std::span<const engine::EnumName<SwitchableUiButtonElement::SwitchType>> EnumNames(
    SwitchableUiButtonElement::SwitchType) {
    using T = SwitchableUiButtonElement::SwitchType;
    static constexpr engine::EnumName<T> names[] = {
        {T::None, "None"}, {T::Enabling, "Enabling"}, {T::Interactable, "Interactable"}, {T::Activity, "Activity"}};
    return names;
}

class SwitchableUiCanvasGroupElement : public SwitchableUiElementBase {
public:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _enabledAlpha = 1.0f;   // 0..1
    float _disabledAlpha = 0.5f;  // 0..1

    void SetActivity(bool isActive) override;
    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_canvasGroup", _canvasGroup);
        ar.Field("_enabledAlpha", _enabledAlpha, 1.0f);
        ar.Field("_disabledAlpha", _disabledAlpha, 0.5f);
    }
};

// Switches its objects switcher (not forced: asking for the current state again does nothing).
class SwitchableUiGoElement : public SwitchableUiElementBase {
public:
    GameObjectsSwitcher _gameObjectsSwitcher;

    void SetActivity(bool isActive) override { _gameObjectsSwitcher.SwitchActivity(isActive); }
    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_gameObjectsSwitcher", _gameObjectsSwitcher);
    }
};

// Passes the state on to every member, each through its own inverse flag.
class SwitchableUiGroupElement : public SwitchableUiElementBase {
public:
    std::vector<engine::Ref<SwitchableUiElementBase>> _switchableUiElements;

    void SetActivity(bool isActive) override;
    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_switchableUiElements", _switchableUiElements);
    }
};

class SwitchableUiImageElement : public SwitchableUiElementBase {
public:
    // Flags; data gives them as a number (3 = both).
    enum SwitchType : int { None = 0, Color = 1, Sprite = 2 };

    void SetActivity(bool isActive) override;
    void SetupCustomSprites(std::shared_ptr<engine::Sprite> enableSprite,
                            std::shared_ptr<engine::Sprite> disableSprite) {
        _enableSprite = std::move(enableSprite);
        _disableSprite = std::move(disableSprite);
    }
    int Type() const { return _type; }
    engine::ui::Image* Image() const { return _image.Get(); }

    engine::Ref<engine::ui::Image> _image;
    int _type = None;
    engine::Color _enableColor = engine::Color::white;
    engine::Color _disableColor = engine::Color::white;
    std::shared_ptr<engine::Sprite> _enableSprite;
    std::shared_ptr<engine::Sprite> _disableSprite;

    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_image", _image);
        ar.Field("_type", _type, static_cast<int>(None));
        ar.Field("_enableColor", _enableColor, engine::Color::white);
        ar.Field("_disableColor", _disableColor, engine::Color::white);
        ar.Field("_enableSprite", _enableSprite, std::shared_ptr<engine::Sprite>());
        ar.Field("_disableSprite", _disableSprite, std::shared_ptr<engine::Sprite>());
    }
};

class SwitchableUiTextElement : public SwitchableUiElementBase {
public:
    // Flags; data gives them as a number (7 = all three).
    enum SwitchType : int { None = 0, Color = 1, Text = 2, StrikeThrough = 4 };

    // Colour, then text, then strike-through (struck through when off).
    void SetActivity(bool isActive) override;
    int Type() const { return _type; }
    bool HasText() const { return static_cast<bool>(_textUniversal); }

    engine::Ref<TextUniversal> _textUniversal;
    int _type = None;
    engine::Color _enableColor = engine::Color::white;
    engine::Color _disableColor = engine::Color::white;
    std::string _enableText;
    std::string _disableText;

    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_textUniversal", _textUniversal);
        ar.Field("_type", _type, static_cast<int>(None));
        ar.Field("_enableColor", _enableColor, engine::Color::white);
        ar.Field("_disableColor", _disableColor, engine::Color::white);
        ar.Field("_enableText", _enableText, std::string());
        ar.Field("_disableText", _disableText, std::string());
    }
};

}  // namespace Quorvin
