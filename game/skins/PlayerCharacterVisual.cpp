/*
 * Keeps a character dressed in what the player has equipped and forwards the visual's calls to its
 * parts. Initialize() subscribes to the category models and dresses the character at once; later
 * changes arrive through the subscriptions until Dispose() ends them.
 */
#include "game/skins/PlayerCharacterVisual.h"

#include "game/core/effects/EffectsUtils.h"
#include "game/skins/SkinCategories.h"

namespace Quorvin::Skins {

// A repeated call adds no second subscription but dresses the character again.
void PlayerSkinControllerImplementation::Initialize() {
    if (!_subscribed) {
        _subscribed = true;
        _legsToken = LegsResourceHandler::Instance()->OnChangeUsedSkin.Subscribe(this, [this](ISkinReward* s) { Apply(s); });
        _handsToken = HandsResourceHandler::Instance()->OnChangeUsedSkin.Subscribe(this, [this](ISkinReward* s) { Apply(s); });
        if (_shouldSubscribeOnSetChange)
            _setsToken = SetsSkinResourceHandler::Instance()->OnChangeUsedSkin.Subscribe(
                this, [this](ISkinReward*) { FullRefreshWithClear(true); });
    }
    FullRefresh(_shouldRefreshLimbsOnInit);
}

// Also reached from OnDestroy(), so a second call has to do nothing.
void PlayerSkinControllerImplementation::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // The models live for the run; after a test run they may be gone already.
    if (LegsResourceHandler::HasInstance()) LegsResourceHandler::Instance()->OnChangeUsedSkin.Unsubscribe(_legsToken);
    if (HandsResourceHandler::HasInstance()) HandsResourceHandler::Instance()->OnChangeUsedSkin.Unsubscribe(_handsToken);
    // A token of 0 means that set changes were not subscribed to.
    if (_setsToken && SetsSkinResourceHandler::HasInstance())
        SetsSkinResourceHandler::Instance()->OnChangeUsedSkin.Unsubscribe(_setsToken);
    _legsToken = _handsToken = _setsToken = 0;
}

// The false leaves other slots alone, which lets a limb go over a set already worn.
void PlayerSkinControllerImplementation::Apply(ISkinReward* skin) {
    if (!skin) return;
    if (CharacterSkinControllerBase* controller = SkinController.Get()) controller->SetSkin(skin->SkinInfo(), false);
}

// The set comes first: applied after the limbs, it would cover them.
void PlayerSkinControllerImplementation::FullRefresh(bool shouldRefreshLimbs) {
    Apply(SetsSkinResourceHandler::Instance()->UsedSkinReward());
    if (!shouldRefreshLimbs) return;
    Apply(LegsResourceHandler::Instance()->UsedSkinReward());
    Apply(HandsResourceHandler::Instance()->UsedSkinReward());
}

void PlayerSkinControllerImplementation::FullRefreshWithClear(bool shouldRefreshLimbs) {
    if (CharacterSkinControllerBase* controller = SkinController.Get()) controller->ClearSkin();
    FullRefresh(shouldRefreshLimbs);
}

void PlayerCharacterVisual::Initialize() {
    if (auto* combo = _comboSkinController.Get()) combo->Initialize();
}

void PlayerCharacterVisual::Dispose() {
    if (auto* combo = _comboSkinController.Get()) combo->Dispose();
}

void PlayerCharacterVisual::FullRefreshWithClear() {
    if (auto* strategy = _playerSkinControllerImplementation.Get()) strategy->FullRefreshWithClear(true);
}

// Replaces the source effect in a copy of the spawner's info and writes it back before spawning,
// so the other settings are kept.
void PlayerCharacterVisual::PlayUpgradeEffect(engine::ParticleSystem* inGameUpgradeEffect) {
    EffectSpawner* spawner = _upgradeEffect.Get();
    if (!spawner) return;
    EffectSpawnInfo info = spawner->Info();
    info.SourceEffect = inGameUpgradeEffect;
    spawner->SetInfo(info);
    EffectsUtils::Spawn(spawner);
}

}  // namespace Quorvin::Skins
