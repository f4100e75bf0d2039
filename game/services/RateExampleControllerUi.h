#pragma once
// The rate example page's button: on its first frame it is bound to open the store page
// (forced, so it works again after rating).
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"

namespace Quorvin::Rate::Example {

class RateExampleControllerUi : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Button> _button;

    void Start() override;
    void OnDestroy() override;

    void Serialize(engine::Archive& ar) { ar.Field("_button", _button); }

private:
    engine::EventToken _token = 0;
};

}  // namespace Quorvin::Rate::Example
