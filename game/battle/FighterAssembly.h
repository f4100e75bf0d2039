#pragma once
// Putting a fighter together in code, the way the battle content is built: the character is
// handed the controllers already on its root, and one side steers it, the player's finger or an
// enemy's state machine. Components go on the character's own object, in a fixed order.
#include "game/battle/CharacterImplementation.h"

namespace Quorvin {

class AutoDamageController;
class CharacterAttackController;
class CharacterCollisionController;
class CharacterInfoController;
class CharacterMovementController;
class CharacterWeaponController;
class CollisionRoot;
class CommonInputReader;
class EnemySettings;
class EnemyTransitionsSettings;
class HealthComponent;

struct FighterControllers {
    HealthComponent* health = nullptr;
    CharacterAttackController* attacks = nullptr;
    AutoDamageController* autoDamage = nullptr;
    CharacterCollisionController* collisions = nullptr;
    CharacterWeaponController* weapons = nullptr;
    CharacterMovementController* movement = nullptr;
    CollisionRoot* collisionRoot = nullptr;
};

// Hands `character` its controllers, then adds its face, animator, info and country-flag
// components; answers the info controller.
CharacterInfoController* AttachControllers(CharacterBase& character, const FighterControllers& controllers);

struct PlayerSide {
    PlayerImplementation* side = nullptr;
    CommonInputReader* input = nullptr;  // the drag steering's reader
};
// The player's side, with drag steering for `movement` read from its own input reader.
PlayerSide AddPlayerSide(CharacterBase& character, CharacterMovementController& movement);

// An enemy's side run by a state machine over `transitions`, with `settings`; its movement has
// no steering of its own.
EnemyImplementation* AddEnemySide(CharacterBase& character, CharacterMovementController& movement,
                                  EnemySettings* settings, EnemyTransitionsSettings* transitions);

}  // namespace Quorvin
