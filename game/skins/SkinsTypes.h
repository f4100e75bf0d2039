#pragma once
// Registers the skin models' assets and the skin appliers with the engine's type registries.
namespace Quorvin {

void RegisterSkinsTypes();

}  // namespace Quorvin
