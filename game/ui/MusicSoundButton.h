#pragma once
// A page button that plays its click sound on the music channel.
#include "game/ui/SoundButton.h"

namespace Quorvin {

class MusicSoundButton : public SoundButton {
public:
    void Click() override;
};

}  // namespace Quorvin
