/*
 * Hands new assets over to the asset store, which owns them, and sends an asset's destruction
 * there too.
 */
#include "engine/assets/ScriptableObject.h"

#include "engine/assets/detail/AssetDatabase.h"

namespace engine {

void ScriptableObject::DestroyNow() {
    detail::AssetDatabase::Get().Release(this);
}

void ScriptableObject::Adopt(std::unique_ptr<ScriptableObject> asset) {
    detail::AssetDatabase::Get().AdoptRuntimeAsset(std::move(asset));
}

}  // namespace engine
