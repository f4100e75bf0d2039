#pragma once
// The player strategy of a skin applier: the character wears the player's equipped set, then the
// equipped legs and hands over it, and follows their changes (a set change clears placed objects
// and dresses everything again; a limb change applies only that part). PlayerCharacterVisual is
// the character model of the menu that carries such an applier.
#include "engine/base/Event.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/skins/CharacterSkinControllers.h"
#include "game/skins/ISkinReward.h"

namespace Quorvin::Skins {

class PlayerSkinControllerImplementation : public CharacterSkinControllerImplementationBase {
public:
    void Initialize() override;
    void Dispose() override;
    void FullRefresh(bool shouldRefreshLimbs);
    void FullRefreshWithClear(bool shouldRefreshLimbs);

    void Serialize(engine::Archive& ar) {
        ar.Field("_shouldRefreshLimbsOnInit", _shouldRefreshLimbsOnInit, true);
        ar.Field("_shouldSubscribeOnSetChange", _shouldSubscribeOnSetChange, true);
    }
    void OnDestroy() override { Dispose(); }

    bool _shouldRefreshLimbsOnInit = true;
    bool _shouldSubscribeOnSetChange = true;

private:
    void Apply(ISkinReward* skin);
    engine::EventToken _legsToken = 0, _handsToken = 0, _setsToken = 0;
    bool _subscribed = false;
};

class PlayerCharacterVisualAnimatorController : public engine::MonoBehaviour {
public:
    void Initialize() {}
    void Dispose() {}
    engine::Animator* Animator() const { return _animator.Get(); }
    void Serialize(engine::Archive& ar) { ar.Field("_animator", _animator); }
    engine::Ref<engine::Animator> _animator;
};

class PlayerCharacterVisual : public engine::MonoBehaviour {
public:
    virtual void Initialize();
    virtual void Dispose();
    void FullRefreshWithClear();
    // Spawns an idle card's in-game upgrade effect at the upgrade spawner.
    void PlayUpgradeEffect(engine::ParticleSystem* inGameUpgradeEffect);

    CharactersComboSkinController* ComboSkinController() const { return _comboSkinController.Get(); }
    PlayerCharacterVisualAnimatorController* AnimatorController() const { return _animatorController.Get(); }

    void Serialize(engine::Archive& ar) {
        ar.Field("_comboSkinController", _comboSkinController);
        ar.Field("_animatorController", _animatorController);
        ar.Field("_playerSkinControllerImplementation", _playerSkinControllerImplementation);
        ar.Field("_upgradeEffect", _upgradeEffect);
    }

    engine::Ref<CharactersComboSkinController> _comboSkinController;
    engine::Ref<PlayerCharacterVisualAnimatorController> _animatorController;
    engine::Ref<PlayerSkinControllerImplementation> _playerSkinControllerImplementation;
    engine::Ref<EffectSpawner> _upgradeEffect;
};

}  // namespace Quorvin::Skins
