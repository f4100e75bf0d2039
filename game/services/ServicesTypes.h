#pragma once
// Registers the ads, network, remote-text, online-services and link classes with the engine's
// type registries.
namespace Quorvin {

void RegisterServicesTypes();

}  // namespace Quorvin
