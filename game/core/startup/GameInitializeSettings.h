#pragma once
// A step list: the ordered start-up steps an entry point gathers.
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading {

class GameInitializeSettings : public engine::ScriptableObject {
public:
    std::vector<engine::Ref<GameInitializeEntityBase>> InitializeEntities;

    void Serialize(engine::Archive& ar) override { ar.Field("InitializeEntities", InitializeEntities); }
};

}  // namespace GameLoading
