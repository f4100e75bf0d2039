#pragma once
// A weapon as a data asset: the weapon template a slot instantiates, and the model a pick-up
// shows. The clip fields are kept for the templates; nothing reads them.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/object/GameObject.h"

namespace Quorvin {

class WeaponBase;

class WeaponSettings : public engine::ScriptableObject {
public:
    engine::Ref<WeaponBase> WeaponPrefab;
    engine::Ref<engine::GameObject> WeaponModelPrefab;
    std::string Animation;
    bool IsLoopAnimation = false;

    void Serialize(engine::Archive& ar) override;
};

}  // namespace Quorvin
