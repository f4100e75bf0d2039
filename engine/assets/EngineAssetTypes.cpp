// The engine's shared asset types and how their files load (see AssetTypes.h).
#include "engine/assets/AssetTypes.h"

namespace engine::detail {

void RegisterEngineAssetTypes() {}

}  // namespace engine::detail
