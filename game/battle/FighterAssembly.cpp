/*
 * Wires a fighter's components to one another on the character's own root object.
 * AttachControllers stores the controllers it is given and adds the shared components; then
 * AddPlayerSide or AddEnemySide sets both the character's implementation and the movement's, so a
 * second side on the same fighter would replace the first in both places.
 */
#include "game/battle/FighterAssembly.h"

#include "engine/object/GameObject.h"
#include "game/battle/BotStateTransition.h"
#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CharacterCoutryUi.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/FaceController.h"
#include "game/battle/HealthComponent.h"
#include "game/core/input/CommonInputReader.h"

namespace Quorvin {

// The pointers in `c` are stored as they come, so a controller left null there stays null on the
// character.
CharacterInfoController* AttachControllers(CharacterBase& character, const FighterControllers& c) {
    engine::GameObject* root = character.GetGameObject();
    character._healthComponent = c.health;
    character._attackController = c.attacks;
    character._autoDamageController = c.autoDamage;
    character._collisionController = c.collisions;
    character._characterWeaponController = c.weapons;
    character._movementController = c.movement;
    character._collisionRoot = c.collisionRoot;
    character._faceController = root->AddComponent<FaceController>();
    character._animatorController = root->AddComponent<CharacterAnimatorController>();
    auto* info = root->AddComponent<CharacterInfoController>();
    character._infoController = info;
    character._coutryUi = root->AddComponent<CharacterCoutryUi>();
    return info;
}

PlayerSide AddPlayerSide(CharacterBase& character, CharacterMovementController& movement) {
    engine::GameObject* root = character.GetGameObject();
    PlayerSide out;
    out.side = root->AddComponent<PlayerImplementation>();
    // Side and character point at each other: the side needs its fighter, and the character
    // reaches its steering through _characterImplementation.
    out.side->_character = &character;
    character._characterImplementation = out.side;
    auto* drag = root->AddComponent<PlayerMovementImplementation>();
    out.input = root->AddComponent<CommonInputReader>();
    // The same reader is returned in `out`, so the caller can reach the input that drives this
    // drag steering.
    drag->_inputReader = out.input;
    movement._implementation = drag;
    return out;
}

EnemyImplementation* AddEnemySide(CharacterBase& character, CharacterMovementController& movement,
                                  EnemySettings* settings, EnemyTransitionsSettings* transitions) {
    engine::GameObject* root = character.GetGameObject();
    auto* side = root->AddComponent<EnemyImplementation>();
    side->_character = &character;
    side->_enemySettings = settings;
    auto* machine = root->AddComponent<BotStateTransition>();
    // The links run both ways here too: the machine gets the enemy it runs and its transitions,
    // and the side gets the machine.
    machine->_enemy = side;
    machine->_settings = transitions;
    side->_botStateTransition = machine;
    character._characterImplementation = side;
    movement._implementation = root->AddComponent<CharacterMovementImplementationBase>();
    return side;
}

}  // namespace Quorvin
