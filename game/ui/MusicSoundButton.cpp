/*
 * Looks the music system up on each click and stays silent without one.
 */
#include "game/ui/MusicSoundButton.h"

#include "game/core/audio/MusicAudioSystem.h"

namespace Quorvin {

void MusicSoundButton::Click() {
    if (MusicAudioSystem* music = MusicAudioSystem::Instance()) music->Play(_clickSound.Get());
}

}  // namespace Quorvin
