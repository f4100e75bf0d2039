#pragma once
// Registers the level, locations and levels-manager classes with the engine's type registries.
namespace Quorvin {

void RegisterLevelsTypes();

}  // namespace Quorvin
