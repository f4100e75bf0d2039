#pragma once
// A page button with a click sound; each kind plays it on its own audio channel.
#include "engine/data/Archive.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/components/ButtonBase.h"

namespace Quorvin {

class SoundButton : public ButtonBase {
public:
    engine::Ref<AudioSystemUnit> _clickSound;

    void Serialize(engine::Archive& ar) {
        ButtonBase::Serialize(ar);
        ar.Field("_clickSound", _clickSound);
    }
};

}  // namespace Quorvin
