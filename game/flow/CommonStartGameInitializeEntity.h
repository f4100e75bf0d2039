#pragma once
// The game's common start step: one tracked touch, 60 frames a second without vertical sync,
// then the core services brought into being in a fixed order (each reads the configuration
// registry of the main scene, so the step runs in the main stage).
#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading {

class CommonStartGameInitializeEntity : public GameInitializeEntityBase {
public:
    static constexpr int TargetFrameRate = 60;

    engine::Task<> Load() override;
};

}  // namespace GameLoading
