#pragma once
// Registers the scene locator, game-state, camera rig, time-scale and touch-reader classes with
// the engine's type registries (called by RegisterCoreTypes).
namespace Quorvin {

void RegisterSceneServicesTypes();

}  // namespace Quorvin
