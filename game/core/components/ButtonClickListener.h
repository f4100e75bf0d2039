#pragma once
// Sends its key over the event bus (with no parameters) when its button is clicked, while the
// component is enabled.
#include <string>

#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"

namespace Quorvin {

class ButtonClickListener : public engine::MonoBehaviour {
public:
    std::string _key;
    engine::Ref<engine::ui::Button> _button;

    void OnEnable() override;
    void OnDisable() override;

    void Serialize(engine::Archive& ar) {
        ar.Field("_key", _key, "");
        ar.Field("_button", _button);
    }

private:
    void OnClick();

    engine::Ref<engine::ui::Button> _listened;
    engine::EventToken _token = 0;
};

}  // namespace Quorvin
