#include "game/battle/CharacterInfoController.h"

#include "game/battle/CharacterBase.h"

namespace Quorvin {

void CharacterInfoController::Serialize(engine::Archive& ar) { ar.Field("_character", _character); }

}  // namespace Quorvin
