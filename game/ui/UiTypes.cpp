#include "game/ui/UiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/SfxSoundButton.h"

namespace Quorvin {

void RegisterUiTypes() {
    engine::ComponentRegistry::Register<SfxSoundButton>();
}

}  // namespace Quorvin
