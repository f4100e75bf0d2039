#pragma once
// Skins on the voxel fighters: every fighter carries a voxel skin applier over its parts' cube
// data, an objects applier with skin points on the head, torso and hands, and a combo applier the
// fighter reaches as its skin applier. The player's combo applier carries the player strategy (it
// wears the equipped set, hands and legs); an enemy is dressed by its level's record, which is
// filled here per level. The menu character is the player's body without physics or battle
// parts, dressed the same way.
#include "Fighters.h"
#include "game/battle/BattleEnums.h"

namespace Quorvin {
class Level;
}

namespace content {

class ContentFiles;

// Adds the skin appliers to a fighter already wired with its battle components.
void WireFighterSkins(FighterBody& body, const FighterLook& look, Quorvin::CharacterTeam team);

// Fills the level's enemy record: the outfit, the hand and leg parts drawn from, and a hair.
// `index` is the level's place in play order; the skin assets are read from Skins/.
bool WireEnemyLevelSkins(Quorvin::Level& level, int index);

// Writes "Battle/Fighters/MenuCharacter": the player's voxel body, still, wearing the player's
// equipped skins through a PlayerCharacterVisual.
bool WriteMenuCharacter(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial);

}  // namespace content
