#include "game/battle/CharacterCoutryUi.h"

namespace Quorvin {

void CharacterCoutryUi::SetInfo(const std::string& name, const std::string& flag) {
    _name = name;
    _flag = flag;
}

}  // namespace Quorvin
