#pragma once
// A toggle button that shows a state it reads through a delegate: while its page is shown a
// click runs the click callback and then refreshes the look (a switchable element) from the
// delegate. SwitchableUiButton also writes an on or off text and colour to its label.
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/screens/IScreenComponent.h"

namespace Quorvin {

class SwitchableUiImage : public engine::MonoBehaviour, public IScreenComponent {
public:
    using IsActive = std::function<bool()>;

    float Order() const override { return 0.0f; }
    void Create() override {}
    void Initialize(ScreenShowRecord /*record*/) override {}
    // Stores the click callback and the state delegate (either may be empty).
    void Initialize(std::function<void()> clickCallback, IsActive activeDelegate);
    // Refreshes from the delegate and listens to the button.
    void Show() override;
    void Hide() override;

    // With the delegate's answer, when a delegate is set.
    void Refresh();
    virtual void Refresh(bool isActive);

    engine::ui::Button* GetButton() const { return _button.Get(); }
    SwitchableUiElementBase* SwitchableUiElement() const { return _switchableUiElement.Get(); }
    bool IsListening() const { return _clickToken != 0; }

    void Serialize(engine::Archive& ar) {
        ar.Field("_button", _button);
        ar.Field("_switchableUiElement", _switchableUiElement);
    }
    void OnDestroy() override { Hide(); }

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<SwitchableUiElementBase> _switchableUiElement;

protected:
    void OnClick();

    std::function<void()> _clickCallback;
    IsActive _activeDelegate;

private:
    engine::Ref<engine::ui::Button> _listened;
    engine::EventToken _clickToken = 0;
};

class SwitchableUiButton : public SwitchableUiImage {
public:
    void Refresh(bool isActive) override;
    using SwitchableUiImage::Refresh;

    engine::Ref<engine::ui::Text> _text;
    std::string _enabledText;
    std::string _disabledText;
    engine::Color _enabledColor = engine::Color::white;
    engine::Color _disabledColor = engine::Color::white;

    void Serialize(engine::Archive& ar) {
        SwitchableUiImage::Serialize(ar);
        ar.Field("_text", _text);
        ar.Field("_enabledText", _enabledText, std::string());
        ar.Field("_disabledText", _disabledText, std::string());
        ar.Field("_enabledColor", _enabledColor, engine::Color::white);
        ar.Field("_disabledColor", _disabledColor, engine::Color::white);
    }
};

}  // namespace Quorvin
