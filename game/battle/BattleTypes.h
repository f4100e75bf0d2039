#pragma once
// Registers the battle's components and data assets, so templates can hold them.
namespace Quorvin {
void RegisterBattleTypes();
}
