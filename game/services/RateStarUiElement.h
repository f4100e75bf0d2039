#pragma once
// One star of the rate-us prompt: while enabled, its button reports the star through
// OnStarClicked; Refresh shows the lit or the unlit picture on the button's image.
#include <memory>

#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quorvin {

class RateStarUiElement : public engine::MonoBehaviour {
public:
    engine::Event<RateStarUiElement*> OnStarClicked;

    engine::Ref<engine::ui::Button> _button;
    std::shared_ptr<engine::Sprite> _litSprite;
    std::shared_ptr<engine::Sprite> _unlitSprite;

    // Unlit.
    void Initialize() { Refresh(false); }
    void Refresh(bool isLit);
    bool IsLit() const { return _isLit; }

    void OnEnable() override;
    void OnDisable() override;

    void Serialize(engine::Archive& ar) {
        ar.Field("_button", _button);
        ar.Field("_litSprite", _litSprite, std::shared_ptr<engine::Sprite>());
        ar.Field("_unlitSprite", _unlitSprite, std::shared_ptr<engine::Sprite>());
    }

private:
    engine::EventToken _clickToken = 0;
    bool _isLit = false;
};

// The platform's in-app review request; this build has none, so it does nothing.
class iOSReviewRequest : public engine::MonoBehaviour {
public:
    static void Request() {}
    void Serialize(engine::Archive&) {}
};

}  // namespace Quorvin
