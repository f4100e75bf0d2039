#pragma once
// Registers the user-interface components of the game with the engine's type registries, so
// templates can carry them. Call once at start-up after RegisterCoreTypes.
namespace Quorvin {

void RegisterUiTypes();

}  // namespace Quorvin
