#pragma once
// The game's menu page, and the play button on it that takes the player into the level through
// the transition curtain (one press per visit: the curtain's blocker takes the taps that follow).
// The page shows the menu character wearing the player's equipped skins: dressed afresh each time
// the page shows (and following skin changes while it is up), undressed from the models when it
// hides. The character stands in a preview rig of its own far from the arena, filmed into a
// texture the page draws.
#include "engine/object/GameObject.h"
#include "game/core/components/ButtonBase.h"
#include "game/core/screens/ScreenBase.h"
#include "game/skins/PlayerCharacterVisual.h"

namespace Quorvin {

class MenuScreen : public ScreenBase {
public:
    void Create() override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;
    void OnDestroy() override;

    Skins::PlayerCharacterVisual* CharacterVisual() const { return _characterVisual.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<Skins::PlayerCharacterVisual> _characterVisual;
    // Moved out of the page's canvas when the page is made; goes with the page.
    engine::Ref<engine::GameObject> _previewRoot;

private:
    bool _isCharacterShown = false;
};

class MenuPlayButton : public ButtonBase {
public:
    void Click() override;
};

}  // namespace Quorvin
