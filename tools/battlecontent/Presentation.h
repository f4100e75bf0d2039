#pragma once
// What the fighters show above their heads and the camera's look-ahead point: the country flags
// (drawn here from shapes), the names-and-flags asset, the world-space template of the health
// bar and nameplate ("Battle/UI/CharacterInfo"), its copy on every fighter, and the look-ahead on
// every arena.
#include "Arenas.h"
#include "Fighters.h"

namespace Quorvin {
class CharacterBase;
class CharacterCountrySettings;
class Level;
}  // namespace Quorvin

namespace content {

class ContentFiles;

// Writes the flags, the names-and-flags asset and the info template; the asset is returned for
// the enemies to draw from (nullptr when writing failed).
Quorvin::CharacterCountrySettings* WritePresentation(ContentFiles& files);

// Puts the health bar and nameplate on the fighter: above its hips, so they follow the body,
// turned to the camera. Enemies draw their name and flag from `countries`.
void WireFighterPresentation(FighterBody& body, Quorvin::CharacterBase* character,
                             Quorvin::CharacterCountrySettings* countries);

// The camera's look-ahead point on the arena.
void WireCameraTarget(ArenaBuild& arena, Quorvin::Level* level);

}  // namespace content
