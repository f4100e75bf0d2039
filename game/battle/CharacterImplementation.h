#pragma once
// The side part of a fighter: PlayerImplementation on the player's template (nameplate with the
// stored player name, Win face on a won level), EnemyImplementation on enemy templates (the
// state machine, the level's start health and looks, a random name and flag).
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class BotStateTransition;
class CharacterBase;
class CharacterCountrySettings;
class CommonLevel;
class EnemySettings;
class ICharacterSkins;
struct CommonLevelFinishInfo;

// The enemy record a battle level holds: start health and looks of its enemy. Skin assets are
// held as plain data assets (the skins module's rewards).
struct EnemyLevelInfo {
    float StartHealth = 0.0f;
    engine::Ref<engine::ScriptableObject> Set;
    std::vector<engine::Ref<engine::ScriptableObject>> AvailableLegs;
    std::vector<engine::Ref<engine::ScriptableObject>> AvailableHands;
    engine::Ref<engine::ScriptableObject> ObjectSkinInfo;

    // Chosen by SetEnemyInfo; none for an empty list (that slot stays undressed).
    engine::Ref<engine::ScriptableObject> SetLegs;
    engine::Ref<engine::ScriptableObject> SetHands;

    void Serialize(engine::Archive& ar) {
        ar.Field("StartHealth", StartHealth, 0.0f);
        ar.Field("Set", Set);
        ar.Field("AvailableLegs", AvailableLegs);
        ar.Field("AvailableHands", AvailableHands);
        ar.Field("ObjectSkinInfo", ObjectSkinInfo);
    }
};

struct PlayerLevelInfo {
    void Serialize(engine::Archive& /*ar*/) {}
};

class CharacterImplementation : public engine::MonoBehaviour {
public:
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void StartMatch() {}

    CharacterBase* Character() const { return _character.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
};

class PlayerImplementation : public CharacterImplementation {
public:
    void Initialize() override;
    void Dispose() override;
    void RefreshPlayerCountryInfo();

    engine::Transform* CameraTarget() const { return _cameraTarget.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Transform> _cameraTarget;

private:
    void LevelOnLevelFinished(const CommonLevelFinishInfo& info);
    void StatisticsOnPlayerNameChanged();

    engine::Ref<CommonLevel> _level;
    bool _isSubscribed = false;
};

class EnemyImplementation : public CharacterImplementation {
public:
    void Initialize() override;
    void Dispose() override;
    void StartMatch() override;
    void SetEnemyInfo(EnemyLevelInfo& info);

    EnemySettings* CurrentSettings() const { return _enemySettings.Get(); }
    BotStateTransition* GetBotStateTransition() const { return _botStateTransition.Get(); }
    ICharacterSkins* ObjectsSkinController() const;

    void Serialize(engine::Archive& ar);

    engine::Ref<BotStateTransition> _botStateTransition;
    engine::Ref<EnemySettings> _enemySettings;
    engine::Ref<engine::Component> _objectsSkinController;  // implements ICharacterSkins
    engine::Ref<CharacterCountrySettings> _countrySettings;
};

}  // namespace Quorvin
