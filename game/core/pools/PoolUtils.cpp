/*
 * Forwards calls to the PoolManager singleton and decides whether a pre-warm request goes ahead.
 */
#include "game/core/pools/PoolUtils.h"

#include "engine/base/Log.h"
#include "game/core/pools/PoolManager.h"

namespace Quorvin {

engine::GameObject* PoolUtils::GetFromPool(engine::GameObject* original) {
    return PoolManager::Instance()->GetFromPool(original);
}

void PoolUtils::ReturnToPool(engine::GameObject* copy) {
    PoolManager::Instance()->ReturnToPool(copy);
}

void PoolUtils::Initialize(const PoolInitializeInfo& info, bool isForce) {
    // Checked before the template, so a setting that is switched off may lack one without a
    // warning. With the default values nothing happens unless `isForce` is set; then 10 copies are
    // added if none is free.
    if (!isForce && !info.ShouldInitializeFromPool) return;
    engine::GameObject* original = info.PoolObject.Get();
    if (!original) {
        engine::Log::Warning("PoolInitializeInfo without a template; nothing pre-warmed");
        return;
    }
    PoolManager::Instance()->InitializePoolForObject(original, info.PoolInitializeCount,
                                                     info.InitializeWhenEmpty);
}

}  // namespace Quorvin
