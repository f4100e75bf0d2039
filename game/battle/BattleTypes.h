#pragma once
// Registers the battle's components and data assets, so templates can hold them, and names the
// battle's physics layers.
namespace Quorvin {

inline constexpr int kRagdollLayer = 8;    // "Ragdoll": fighters' body parts and weapons
inline constexpr int kTriggerLayer = 9;    // "Trigger": level triggers
inline constexpr int kBreakableLayer = 10; // "Breakable": breakable props

void RegisterBattleTypes();

}  // namespace Quorvin
