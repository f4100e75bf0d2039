#pragma once
// Registers the rate-us prompt's components and settings with the engine's type registries.
namespace Quorvin {

void RegisterRateTypes();

}  // namespace Quorvin
