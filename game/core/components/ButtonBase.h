#pragma once
// A screen component that listens to its button only while its page is shown: Show adds Click
// as the button's click listener and Hide removes it. Subclasses override Click.
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "game/core/screens/IScreenComponent.h"

namespace Quorvin {

class ButtonBase : public engine::MonoBehaviour, public IScreenComponent {
public:
    float Order() const override { return 0.0f; }
    // Takes the button of its own object when none is set.
    void Create() override;
    void Initialize(ScreenShowRecord /*record*/) override {}
    void Show() override;
    void Hide() override;
    virtual void Click() {}

    engine::ui::Button* GetButton() const { return button.Get(); }
    void SetButton(engine::ui::Button* value) { button = value; }
    bool IsListening() const { return _clickToken != 0; }

    void Serialize(engine::Archive& ar) { ar.Field("button", button); }
    void OnDestroy() override { Hide(); }

protected:
    engine::Ref<engine::ui::Button> button;

private:
    engine::Ref<engine::ui::Button> _listened;
    engine::EventToken _clickToken = 0;
};

}  // namespace Quorvin
