#pragma once
// The universal top screen: the bar that shows the player's currencies above the screens that ask
// for it. One counter per currency type counts up (or down) in real time to each new balance;
// chest keys show as a row of key icons. It is where currency fly animations start and where
// counters bounce. It listens to balances and game states only while shown, and sets its counters
// from the stored balances, without animation, every time it is shown.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/ui/Text.h"
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/screens/ScreenBase.h"
#include "game/core/states/GameState.h"
#include "game/ui/CurrencyAnimationController.h"

namespace Quorvin {

class CommonUniversalScreen;

struct CustomCurrencyAnimateInfo {
    // A RewardTypes string: "Main", "Key", or another currency's type.
    std::string Type;
    engine::Ref<CurrencyAnimationSettingsBase> AnimationInfo;
    engine::Ref<CurrencyAnimationControllerBase> CurrencyAnimationController;
    engine::Ref<engine::ui::Text> CurrencyText;
    // Large amounts in short form ("1.2K").
    bool ShouldSimplifyText = false;

    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, std::string());
        ar.Field("AnimationInfo", AnimationInfo);
        ar.Field("CurrencyAnimationController", CurrencyAnimationController);
        ar.Field("CurrencyText", CurrencyText);
        ar.Field("ShouldSimplifyText", ShouldSimplifyText, false);
    }
};

// A row of key icons made as copies of one on/off element: the first `count` are lit.
class KeysRow : public engine::MonoBehaviour {
public:
    engine::Ref<SwitchableUiElementBase> _element;  // the template icon (kept inactive)
    engine::Ref<engine::Transform> _root;            // copies go here
    int _baseCount = 3;
    engine::Ref<CommonUniversalScreen> _universalScreen;

    // Makes the row hold `count` icons (copies are made or removed), all off.
    void Refresh(int count);
    int CurrentCount() const { return static_cast<int>(_elements.size()); }
    int BaseCount() const { return _baseCount; }
    SwitchableUiElementBase* Element(int index) const;
    // Lights the first `count` icons; animated, the "Key" counter bounces at the last lit icon
    // (nothing bounces for 0 or for more keys than icons).
    void SetKeysCount(int count, bool animate);

    void Serialize(engine::Archive& ar) {
        ar.Field("_element", _element);
        ar.Field("_root", _root);
        ar.Field("_baseCount", _baseCount, 3);
        ar.Field("_universalScreen", _universalScreen);
    }

private:
    std::vector<engine::Ref<SwitchableUiElementBase>> _elements;
};

// A key icon: switched on, its lit picture shows; off, the unlit one.
class KeyIconElement : public SwitchableUiElementBase {
public:
    engine::Ref<engine::GameObject> _litObject;
    engine::Ref<engine::GameObject> _unlitObject;

    void SetActivity(bool isActive) override;
    bool IsOn() const { return _isOn; }

    void Serialize(engine::Archive& ar) {
        SwitchableUiElementBase::Serialize(ar);
        ar.Field("_litObject", _litObject);
        ar.Field("_unlitObject", _unlitObject);
    }

private:
    bool _isOn = false;
};

class CommonUniversalScreen : public ScreenBase {
public:
    using Callback = CurrencyAnimationControllerBase::Callback;

    float durationOfAccrual = 0.5f;  // real seconds of a count-up
    std::vector<CustomCurrencyAnimateInfo> currencyAnimateInfos;
    engine::Ref<KeysRow> keysRow;

    void Create() override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;
    virtual void GameStateChanged(GameState) {}

    void RefreshMainCurrencyCount(bool animate);
    void RefreshPremiumCurrencyCount(bool animate);
    void RefreshKeysCurrencyCount(bool animate);
    void RefreshCurrencyCount(const std::string& type, float newCount, bool animate);
    void SetCurrencyText(engine::ui::Text* text, float amount, bool shouldSimplifyText);
    // The text a counter shows for `amount`: "1234", or with simplify "1.2K".
    static std::string CurrencyTextOf(float amount, bool shouldSimplifyText);
    // The value a counter text shows now (0 before it was first written).
    float CurrentCount(const engine::ui::Text* text) const;

    void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& info,
                               Callback onComplete, Callback onFirstArrival);
    void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& info,
                               CurrencyAnimationSettingsBase* settings, Callback onComplete,
                               Callback onFirstArrival);
    void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& info,
                               CurrencyAnimationSettingsBase* settings,
                               CurrencyAnimationControllerBase* controller, Callback onComplete,
                               Callback onFirstArrival);
    void BounceCurrency(const std::string& type, engine::Transform* point);
    void SwitchPanelActivity(const std::string& type, bool active);

    // The first counter of that type, or null.
    CustomCurrencyAnimateInfo* FindInfo(const std::string& type);

    void Serialize(engine::Archive& ar);
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::map<const engine::ui::Text*, float> _currentCurrenciesCount;
    engine::EventToken _stateToken = 0;
    engine::EventToken _mainToken = 0;
    engine::EventToken _premiumToken = 0;
    engine::EventToken _keysToken = 0;
    bool _subscribed = false;
};

// The game's own top bar.
class UniversalScreen : public CommonUniversalScreen {};

}  // namespace Quorvin
