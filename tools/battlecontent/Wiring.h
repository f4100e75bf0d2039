#pragma once
// The battle components of fighters, weapons and arenas: what turns the bodies and rooms built in
// Fighters and Arenas into templates the game can fight with.
#include <vector>

#include "Arenas.h"
#include "Fighters.h"
#include "game/battle/BattleEnums.h"

namespace engine {
class ParticleSystem;
}

namespace Quorvin {
class AttackSettings;
class CharacterBase;
class CharacterCountrySettings;
class EnemySettings;
class EnemyTransitionsSettings;
class WeaponSettings;
}  // namespace Quorvin

namespace content {

struct FighterAssets {
    std::vector<Quorvin::AttackSettings*> attacks;
    Quorvin::EnemySettings* enemy = nullptr;
    Quorvin::EnemyTransitionsSettings* transitions = nullptr;
    Quorvin::CharacterCountrySettings* countries = nullptr;  // enemies' names and flags
};

// Adds the fighter's components on its root and body parts.
void WireFighter(FighterBody& body, Quorvin::CharacterTeam team, const FighterAssets& assets);

// Makes the dummy weapon a melee weapon.
void WireDummyWeapon(engine::GameObject* weapon);

// Turns the arena's death zone into a death trigger and puts the battle level on its root.
struct LevelAssets {
    Quorvin::CharacterBase* player = nullptr;
    Quorvin::CharacterBase* enemy = nullptr;
    Quorvin::WeaponSettings* dummyWeapon = nullptr;
    float enemyHealth = 20.0f;
    int randomSeed = 0;
    engine::ParticleSystem* voxelBreak = nullptr;  // the break particle of removed cubes
};
void WireArena(ArenaBuild& arena, const ArenaSpec& plan, const LevelAssets& assets);

}  // namespace content
