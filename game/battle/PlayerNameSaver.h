#pragma once
// The text field where the player edits the name the player's nameplate shows. Shown, it holds
// the stored name (empty while that is the default name); every edit stores the text, or the
// default name when the field is emptied.
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/InputField.h"
#include "game/core/screens/IScreenComponent.h"

namespace Quorvin {

class PlayerNameSaver : public engine::MonoBehaviour, public IScreenComponent {
public:
    void Awake() override;
    void Create() override {}
    void Initialize(ScreenShowRecord /*record*/) override {}
    void Show() override;
    void Hide() override;

    // The default name of the shared texts ("Player" without them).
    static std::string DefaultName();

    void Serialize(engine::Archive& ar) { ar.Field("_inputField", _inputField); }

    engine::Ref<engine::ui::InputField> _inputField;

private:
    void InputFieldOnValueChanged(const std::string& text);

    engine::EventToken _valueToken = 0;
};

}  // namespace Quorvin
