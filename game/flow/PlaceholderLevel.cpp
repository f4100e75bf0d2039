#include "game/flow/PlaceholderLevel.h"

namespace Quorvin {

void PlaceholderLevel::LevelUpdate() {
    if (CurrentState() == CommonLevelState::Started && PlayTime() >= _finishAfterSeconds) FinishLevel(true);
}

void PlaceholderLevel::Serialize(engine::Archive& ar) {
    CommonLevel::Serialize(ar);
    ar.Field("_finishAfterSeconds", _finishAfterSeconds, 2.0f);
}

}  // namespace Quorvin
