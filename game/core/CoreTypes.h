#pragma once
// Registers the core framework's data-asset and component classes with the engine's type
// registries, so data files can name them ("$type": "DummyGameInitializeEntity"). Call once at
// start-up, before any scene or asset is loaded; calling again is harmless.
namespace Quorvin {

void RegisterCoreTypes();

}  // namespace Quorvin
