#pragma once
// Start-up step that brings the analytics facade into being during loading, then finishes.
#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading {

class PostAdvertisementGameInitializeEntity : public GameInitializeEntityBase {
public:
    engine::Task<> Load() override;
};

}  // namespace GameLoading
