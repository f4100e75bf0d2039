#pragma once
// A scene component that carries one effect record and pre-warms its pool when it is created.
// A source placed in the scene is switched off, so that only its copies play.
#include "engine/object/MonoBehaviour.h"
#include "game/core/effects/EffectSpawnInfo.h"
#include "game/core/pools/PoolUtils.h"

namespace Quorvin {

class EffectSpawner : public engine::MonoBehaviour {
public:
    const EffectSpawnInfo& Info() const { return info; }
    void SetInfo(const EffectSpawnInfo& value) { info = value; }
    PoolInitializeInfo& PoolInfo() { return poolInitializeInfo; }

    // Pre-warms the source's pool when forced or when the pool settings ask for it.
    void Preload(bool isForce);

    void Awake() override;

    void Serialize(engine::Archive& ar) {
        ar.Field("info", info);
        ar.Field("poolInitializeInfo", poolInitializeInfo);
    }

private:
    EffectSpawnInfo info;
    PoolInitializeInfo poolInitializeInfo = PoolInitializeInfo::Default;
};

}  // namespace Quorvin
