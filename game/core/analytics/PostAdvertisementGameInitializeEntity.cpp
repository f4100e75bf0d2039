/*
 * Asks for the AnalyticsManager singleton before the base class's load starts, then finishes when
 * that load does.
 */
#include "game/core/analytics/PostAdvertisementGameInitializeEntity.h"

#include "game/core/analytics/AnalyticsManager.h"

namespace GameLoading {

engine::Task<> PostAdvertisementGameInitializeEntity::Load() {
    (void)Quorvin::AnalyticsManager::Instance();
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading
