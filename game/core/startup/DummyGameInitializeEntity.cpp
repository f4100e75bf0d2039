/*
 * Sits out a configured delay and then runs the base Load, which finishes the step; a delay of 0
 * or the default -1 goes straight there.
 */
#include "game/core/startup/DummyGameInitializeEntity.h"

namespace GameLoading {

void DummyGameInitializeEntity::Serialize(engine::Archive& ar) {
    GameInitializeEntityBase::Serialize(ar);
    ar.Field("_dummyDelay", _dummyDelay, -1);
}

engine::Task<> DummyGameInitializeEntity::Load() {
    if (_dummyDelay > 0) {
        const engine::LifeWeak alive = Lifetime();
        // The wait takes seconds, so 250 becomes 0.25.
        co_await engine::WaitForSecondsRealtime{static_cast<float>(_dummyDelay) / 1000.0f};
        if (alive.expired()) co_return;  // the step asset was unloaded meanwhile
    }
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading
