#pragma once
// A page button that plays its click sound on the music channel.
#include "engine/data/Archive.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/components/ButtonBase.h"

namespace Quorvin {

class MusicSoundButton : public ButtonBase {
public:
    engine::Ref<AudioSystemUnit> _clickSound;

    void Click() override;

    void Serialize(engine::Archive& ar) {
        ButtonBase::Serialize(ar);
        ar.Field("_clickSound", _clickSound);
    }
};

}  // namespace Quorvin
