#pragma once
// A fighter's face state. A face shown for a time returns to the face before it after that many
// seconds of game time; a later face replaces a pending return. Faces record their type only.
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "game/battle/BattleEnums.h"

namespace Quorvin {

class FaceController : public engine::MonoBehaviour {
public:
    void RefreshFace(FaceType face);
    // `face` for `duration` game seconds, then back to the face shown before.
    void RefreshFace(FaceType face, float duration);
    void Dispose();

    FaceType CurrentFace() const { return _currentFace; }

    void Serialize(engine::Archive& ar) { ar.Field("_currentFace", _currentFace, FaceType::None); }

    FaceType _currentFace = FaceType::None;

private:
    engine::RoutineHandle _returnDelay;
    FaceType _returnFace = FaceType::None;
};

}  // namespace Quorvin
