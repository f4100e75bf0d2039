#pragma once
// Registers the game flow's classes (start-up steps, state manager, menu page, levels manager).
namespace Quorvin {

void RegisterFlowTypes();

}  // namespace Quorvin
