/*
 * Handles what differs between the player's and an enemy's fighter behind shared Initialize,
 * Dispose and StartMatch calls. The player side is driven by events: it subscribes to the level
 * and the statistics manager once, then updates nameplate and face as they report. The enemy side
 * is driven by calls: SetEnemyInfo applies a level record, Initialize sets up the state machine,
 * object skins and nameplate, and StartMatch is passed to the machine. Both reach the fighter
 * through _character and skip whatever part of it is absent.
 */
#include "game/battle/CharacterImplementation.h"

#include "game/battle/BotStateTransition.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCoutryUi.h"
#include "game/battle/FaceController.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/ICharacterSkins.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/StatisticsManager.h"

namespace Quorvin {

void CharacterImplementation::Serialize(engine::Archive& ar) { ar.Field("_character", _character); }

// --- player ---------------------------------------------------------------------------------

void PlayerImplementation::Serialize(engine::Archive& ar) {
    // The base call stores the fighter reference; without it _character would be lost from the
    // data.
    CharacterImplementation::Serialize(ar);
    ar.Field("_cameraTarget", _cameraTarget);
}

void PlayerImplementation::Initialize() {
    CharacterBase* character = _character.Get();
    // One flag covers both subscriptions, so a repeated call only refreshes the nameplate. To
    // follow another level, Dispose has to come first.
    if (!_isSubscribed) {
        _isSubscribed = true;
        if (CommonLevel* level = character ? character->CurrentLevel() : nullptr) {
            level->OnLevelFinished.Subscribe(this, &PlayerImplementation::LevelOnLevelFinished);
            // Remembered so that Dispose unsubscribes from this same level, even if the fighter's
            // current level has changed by then.
            _level = level;
        }
        if (StatisticsManager::HasInstance())
            StatisticsManager::Instance()->OnPlayerNameChanged.Subscribe(
                this, &PlayerImplementation::StatisticsOnPlayerNameChanged);
    }
    RefreshPlayerCountryInfo();
}

void PlayerImplementation::Dispose() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (CommonLevel* level = _level.Get())
        level->OnLevelFinished.Unsubscribe(this, &PlayerImplementation::LevelOnLevelFinished);
    _level.Reset();
    if (StatisticsManager::HasInstance())
        StatisticsManager::Instance()->OnPlayerNameChanged.Unsubscribe(
            this, &PlayerImplementation::StatisticsOnPlayerNameChanged);
}

void PlayerImplementation::RefreshPlayerCountryInfo() {
    CharacterBase* character = _character.Get();
    CharacterCoutryUi* plate = character ? character->CoutryUi() : nullptr;
    if (!plate) return;
    // Without a statistics manager the plate gets an empty name. A later name change comes back
    // through here.
    const std::string name = StatisticsManager::HasInstance() ? StatisticsManager::Instance()->PlayerName() : "";
    plate->Initialize(name, nullptr);  // the player's plate shows no flag
}

void PlayerImplementation::LevelOnLevelFinished(const CommonLevelFinishInfo& info) {
    // A lost level leaves the face as it is.
    if (!info.IsWin) return;
    if (CharacterBase* character = _character.Get())
        if (FaceController* face = character->GetFaceController()) face->RefreshFace(FaceType::Win);
}

void PlayerImplementation::StatisticsOnPlayerNameChanged() { RefreshPlayerCountryInfo(); }

// --- enemy ----------------------------------------------------------------------------------

void EnemyImplementation::SetEnemyInfo(EnemyLevelInfo& info) {
    CharacterBase* character = _character.Get();
    // CharacterInfoHealth::Initialize copies CurrentStartHealth as its full-bar value, so this has
    // to run before the bar is set up for the bar to scale to the level's health.
    if (character)
        if (HealthComponent* health = character->GetHealthComponent()) health->CurrentStartHealth = info.StartHealth;
    // The fighter's own stream is preferred; the shared one serves only when there is no fighter.
    engine::RandomGenerator& random = character ? character->Random() : engine::Random::Global();
    auto pick = [&random](const std::vector<engine::Ref<engine::ScriptableObject>>& list) {
        // An empty list uses up no random number, so it also shifts what later draws from the same
        // stream return.
        if (list.empty()) return engine::Ref<engine::ScriptableObject>();  // that slot stays undressed
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    };
    // The choices are written back into the caller's record, which is why it is taken by non-const
    // reference. Calling again draws anew and replaces them. Hands are drawn before legs, and that
    // order is part of the result for a given seed.
    info.SetHands = pick(info.AvailableHands);
    info.SetLegs = pick(info.AvailableLegs);
    ICharacterSkins* skins = character ? character->CharactersComboSkinController() : nullptr;
    if (!skins) return;  // the fighter wears its template's own parts
    // Skins go on in list order, the full set ahead of the single pieces, and empty slots are
    // skipped.
    for (engine::ScriptableObject* skin : {info.Set.Get(), info.SetHands.Get(), info.SetLegs.Get(),
                                           info.ObjectSkinInfo.Get()})
        if (skin) skins->SetSkin(skin, false);
}

void EnemyImplementation::Initialize() {
    if (BotStateTransition* machine = _botStateTransition.Get()) machine->Initialize();
    if (ICharacterSkins* objects = ObjectsSkinController()) objects->Initialize();
    CharacterBase* character = _character.Get();
    CharacterCoutryUi* plate = character ? character->CoutryUi() : nullptr;
    CharacterCountrySettings* countries = _countrySettings.Get();
    // A plate can only have come from a fighter, so character is not null past this test. When
    // either is absent nothing is drawn and the stream stays where it was.
    if (!plate || !countries) return;
    const CharacterCountryInfo info = countries->RandomInfo(character->Random());
    plate->Initialize(info.Name, info.Country);
}

void EnemyImplementation::Dispose() {
    if (BotStateTransition* machine = _botStateTransition.Get()) machine->Dispose();
    if (ICharacterSkins* objects = ObjectsSkinController()) objects->Dispose();
}

void EnemyImplementation::StartMatch() {
    if (BotStateTransition* machine = _botStateTransition.Get()) machine->StartMatch();
}

ICharacterSkins* EnemyImplementation::ObjectsSkinController() const {
    // The reference is held as a plain component, so the interface is looked up at run time. The
    // result is null both for an empty reference and for a component that does not implement it.
    return dynamic_cast<ICharacterSkins*>(_objectsSkinController.Get());
}

void EnemyImplementation::Serialize(engine::Archive& ar) {
    CharacterImplementation::Serialize(ar);
    ar.Field("_botStateTransition", _botStateTransition);
    ar.Field("_enemySettings", _enemySettings);
    ar.Field("_objectsSkinController", _objectsSkinController);
    ar.Field("_countrySettings", _countrySettings);
}

}  // namespace Quorvin
