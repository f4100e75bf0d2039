#pragma once
// Shared curves, the data asset "CurvesStorage" of the resource store.
#include "engine/base/AnimationCurve.h"
#include "game/core/singletons/ScriptableSingleton.h"

namespace Quorvin {

class CurvesStorage : public ScriptableSingleton<CurvesStorage> {
public:
    engine::AnimationCurve PingPong;

    void Serialize(engine::Archive& ar) override { ar.Field("PingPong", PingPong); }
};

}  // namespace Quorvin
