#pragma once
// Pre-warm settings of one pool, and the static facade over the pool manager that most callers
// use.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"

namespace Quorvin {

struct PoolInitializeInfo {
    // Pre-warm when start-up code asks without forcing.
    bool ShouldInitializeFromPool = false;
    // Copies to add.
    int PoolInitializeCount = 10;
    // Add copies only when the pool has no free copy.
    bool InitializeWhenEmpty = true;
    engine::Ref<engine::GameObject> PoolObject;

    static const PoolInitializeInfo Default;

    void Serialize(engine::Archive& ar) {
        ar.Field("ShouldInitializeFromPool", ShouldInitializeFromPool, false);
        ar.Field("PoolInitializeCount", PoolInitializeCount, 10);
        ar.Field("InitializeWhenEmpty", InitializeWhenEmpty, true);
        ar.Field("PoolObject", PoolObject);
    }
};

inline const PoolInitializeInfo PoolInitializeInfo::Default{};

struct PoolUtils {
    static engine::GameObject* GetFromPool(engine::GameObject* original);
    static void ReturnToPool(engine::GameObject* copy);
    // With `isForce` or the info's ShouldInitializeFromPool: pre-warms the info's pool.
    static void Initialize(const PoolInitializeInfo& info, bool isForce = false);
};

}  // namespace Quorvin
