#pragma once
// Registers the level, locations, levels-manager and marker classes with the engine's type registries.
namespace Quorvin {

void RegisterLevelsTypes();

}  // namespace Quorvin
