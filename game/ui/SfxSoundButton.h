#pragma once
// A page button that plays its click sound on the sound-effect channel.
#include "game/ui/SoundButton.h"

namespace Quorvin {

class SfxSoundButton : public SoundButton {
public:
    void Click() override;
};

}  // namespace Quorvin
