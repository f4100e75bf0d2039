#pragma once
// A data asset that only lists objects, so the assets it names are packaged with the game even
// when nothing else refers to them directly.
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"

namespace Quorvin {

class BuildObjectsLinker : public engine::ScriptableObject {
public:
    void Serialize(engine::Archive& ar) override { ar.Field("_linked", _linked); }
    const std::vector<engine::Ref<engine::Object>>& Linked() const { return _linked; }

private:
    std::vector<engine::Ref<engine::Object>> _linked;
};

}  // namespace Quorvin
