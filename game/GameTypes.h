#pragma once
// Registers every class of the game that data can name, subsystem by subsystem. Call once at
// start-up, before any scene or asset is loaded; calling again is harmless.
namespace Quorvin {

void RegisterGameTypes();

}  // namespace Quorvin
