/*
 * Tests which layer a hit object lies on and holds back sound and haptics once the level has
 * finished. PlayShot goes through PlaySound, and both ask IsFinished. A null level counts as not
 * finished, so feedback still plays where no level is known.
 */
#include "game/battle/WeaponFeedback.h"

#include "engine/physics/LayerMask.h"
#include "game/battle/CharacterBase.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/haptics/TapticManager.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin::WeaponFeedback {

namespace {

// A null object or a negative layer index gives false.
bool OnLayer(const engine::GameObject* object, const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return object && layer >= 0 && object->Layer() == layer;
}

}  // namespace

bool IsCharacterLayer(const engine::GameObject* object) { return OnLayer(object, "Ragdoll"); }

bool IsBreakableLayer(const engine::GameObject* object) { return OnLayer(object, "Breakable"); }

// The manager is asked only when there is no owner; an owner whose level is null gives null.
CommonLevel* LevelOf(const CharacterBase* owner) {
    if (owner) return owner->CurrentLevel();
    if (!CommonLevelsManager::HasInstance()) return nullptr;
    return CommonLevelsManager::Instance()->CurrentLevel();
}

bool IsFinished(const CommonLevel* level) { return level && level->IsLevelFinished(); }

void PlaySound(const CommonLevel* level, AudioSystemUnit* sound) {
    if (!sound || IsFinished(level)) return;
    if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
}

void PlayShot(const CommonLevel* level, AudioSystemUnit* sound, TapticPlugin::ImpactFeedback impact) {
    // Tested here as well as in PlaySound, because the haptic must stop too. A null sound still
    // lets the impact through.
    if (IsFinished(level)) return;
    PlaySound(level, sound);
    if (impact != TapticPlugin::ImpactFeedback::None) TapticPlugin::TapticManager::Instance()->Impact(impact);
}

}  // namespace Quorvin::WeaponFeedback
