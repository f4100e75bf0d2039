#pragma once
// What weapons, bullets and pick-ups share: the fighter layer test and the rule that nothing is
// heard after the level's finish.
#include "engine/object/GameObject.h"
#include "game/core/haptics/ImpactFeedback.h"

namespace Quorvin {

class AudioSystemUnit;
class CharacterBase;
class CommonLevel;

namespace WeaponFeedback {

// Whether the object lies on the fighters' body layer ("Ragdoll").
bool IsCharacterLayer(const engine::GameObject* object);
// Whether the object lies on the layer "Breakable".
bool IsBreakableLayer(const engine::GameObject* object);
// The level a weapon of `owner` plays in: the fighter's own, else the levels manager's current one.
CommonLevel* LevelOf(const CharacterBase* owner);
bool IsFinished(const CommonLevel* level);
// Plays `sound` on the effects channel unless `level` has finished.
void PlaySound(const CommonLevel* level, AudioSystemUnit* sound);
// Plays `sound` and the haptic impact unless `level` has finished.
void PlayShot(const CommonLevel* level, AudioSystemUnit* sound, TapticPlugin::ImpactFeedback impact);

}  // namespace WeaponFeedback
}  // namespace Quorvin
