#pragma once
// Settings of one currency: the balance of a new player. The configuration registry gives the
// first asset whose name contains the handler's key ("Main", "Premium", "Keys").
#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"

namespace Quorvin::ResourcesFramework {

class CurrencyDataConfig : public engine::ScriptableObject {
public:
    float DefaultValue() const { return defaultValue; }

    void Serialize(engine::Archive& ar) override { ar.Field("defaultValue", defaultValue, 0.0f); }

    float defaultValue = 0.0f;
};

}  // namespace Quorvin::ResourcesFramework
