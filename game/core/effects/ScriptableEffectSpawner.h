#pragma once
// An effect record as a data asset, played at a given pose.
#include "engine/assets/ScriptableObject.h"
#include "engine/base/MathTypes.h"
#include "game/core/effects/SpawnedEffect.h"

namespace Quorvin {

class ScriptableEffectSpawner : public engine::ScriptableObject {
public:
    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }
    void SetSpawnInfo(const EffectSpawnInfo& info) { _spawnInfo = info; }

    // None without a source. A parent of none means the scene's default spawn root.
    SpawnedEffectPtr Spawn(const engine::Vector3& position, const engine::Quaternion& rotation,
                           engine::Transform* parent);

    void Serialize(engine::Archive& ar) override { ar.Field("_spawnInfo", _spawnInfo); }

private:
    EffectSpawnInfo _spawnInfo;
};

}  // namespace Quorvin
