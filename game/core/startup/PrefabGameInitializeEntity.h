#pragma once
// A step that instantiates a directly referenced template and awaits its start-up object.
#include "engine/base/Lifetime.h"
#include "game/core/startup/PrefabGameInitializeEntityBase.h"

namespace GameLoading {

class PrefabGameInitializeEntity : public PrefabGameInitializeEntityBase {
public:
    void Serialize(engine::Archive& ar) override;
    // The template's name.
    std::string LoadingInfo() const override;
    engine::Task<> Load() override;

    void SetPrefab(engine::GameObject* original) { _prefab = original; }

private:
    engine::Ref<engine::GameObject> _prefab;
};

}  // namespace GameLoading
