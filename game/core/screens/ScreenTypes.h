#pragma once
// Registers the pages, screen parts, element bases and UI tween classes with the engine's type
// registries, so templates can carry them. RegisterCoreTypes calls it.
namespace Quorvin {

void RegisterScreenTypes();

}  // namespace Quorvin
