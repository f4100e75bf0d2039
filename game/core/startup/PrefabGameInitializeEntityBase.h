#pragma once
// Base of the steps that instantiate a template: the copy's start-up object (its first
// IGameInitializeEntity component) is made the singleton instance and awaited. A template
// without one logs an error and the step still finishes.
#include <string>

#include "engine/object/GameObject.h"
#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading {

class PrefabGameInitializeEntityBase : public GameInitializeEntityBase {
public:
    void Serialize(engine::Archive& ar) override;

protected:
    // Instantiates `original` at the root of the active scene and creates and awaits its
    // start-up object (or, with `_hasInitializeEntity` off, keeps the copy across scenes).
    engine::Task<> LoadPrefab(engine::GameObject* original);

    // Whether the template carries a start-up object to create and await.
    bool _hasInitializeEntity = true;
};

}  // namespace GameLoading
