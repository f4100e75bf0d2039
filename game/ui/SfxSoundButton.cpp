/*
 * Looks the sound-effect system up on each click, staying silent without one.
 */
#include "game/ui/SfxSoundButton.h"

#include "game/core/audio/SfxAudioSystem.h"

namespace Quorvin {

void SfxSoundButton::Click() {
    if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(_clickSound.Get());
}

}  // namespace Quorvin
