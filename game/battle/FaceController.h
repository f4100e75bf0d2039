#pragma once
// A fighter's face state. A face shown for a time returns to the face before it after that many
// seconds of game time; the same face asked for again while it shows is not extended, and an
// untimed face cancels a pending return. Faces record their type only: the face renderer keeps
// its material.
#include <memory>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Routine.h"
#include "game/battle/BattleEnums.h"

namespace Quorvin {

struct FaceInfo {
    Quorvin::FaceType FaceType = Quorvin::FaceType::None;
    std::shared_ptr<engine::Material> Face;

    void Serialize(engine::Archive& ar) {
        ar.Field("FaceType", FaceType, Quorvin::FaceType::None);
        ar.Field("Face", Face, std::shared_ptr<engine::Material>());
    }
};

class FaceSettings : public engine::ScriptableObject {
public:
    // The face of the first record of that type; none when there is none.
    std::shared_ptr<engine::Material> FaceByType(FaceType type) const;

    void Serialize(engine::Archive& ar) override { ar.Field("_faceInfos", _faceInfos); }

    std::vector<FaceInfo> _faceInfos;
};

class FaceController : public engine::MonoBehaviour {
public:
    void Initialize() { RefreshFace(FaceType::Idle); }
    void Dispose();
    void RefreshFace(FaceType face);
    // `face` for `duration` game seconds, then back to the face shown before.
    void RefreshFace(FaceType face, float duration);

    FaceType CurrentFaceType() const { return _currentFaceType; }
    FaceType CurrentFace() const { return _currentFaceType; }

    void Serialize(engine::Archive& ar) {
        ar.Field("_face", _face);
        ar.Field("_faceSettings", _faceSettings);
    }

    engine::Ref<engine::MeshRenderer> _face;
    engine::Ref<FaceSettings> _faceSettings;

private:
    void StopReturn();

    FaceType _currentFaceType = FaceType::None;
    engine::RoutineHandle _delayedRefreshFace;
};

}  // namespace Quorvin
