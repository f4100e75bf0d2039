#pragma once
// A step that only waits: `_dummyDelay` milliseconds of real time when above 0, else nothing.
#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading {

class DummyGameInitializeEntity : public GameInitializeEntityBase {
public:
    void Serialize(engine::Archive& ar) override;
    engine::Task<> Load() override;

    void SetDummyDelay(int milliseconds) { _dummyDelay = milliseconds; }

private:
    int _dummyDelay = -1;  // milliseconds of real time
};

}  // namespace GameLoading
