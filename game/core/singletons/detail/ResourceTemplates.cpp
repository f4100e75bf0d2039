/*
 * Loads the template stored under a path and returns a new copy made from it, or nullptr without
 * instantiating anything when the load yields none.
 */
#include "game/core/singletons/detail/ResourceTemplates.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"

namespace Quorvin::detail {

engine::GameObject* InstantiateResourceTemplate(const std::string& resourcePath) {
    engine::GameObject* original = engine::Resources::Load<engine::GameObject>(resourcePath);
    return original ? engine::Instantiate(original) : nullptr;
}

}  // namespace Quorvin::detail
