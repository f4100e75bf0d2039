#pragma once
// Registers the currency, reward, analytics and deep-link classes with the engine's type
// registries (called by RegisterCoreTypes).
namespace Quorvin {

void RegisterResourcesTypes();

}  // namespace Quorvin
