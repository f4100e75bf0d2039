/*
 * Shows the currency counters and key icons of the bar and keeps them in step with the currency
 * handlers. Show subscribes to the three balances and the game state, then writes the present
 * values without animation; Hide and OnDestroy undo the subscriptions. Balance changes meet in
 * RefreshCurrencyCount, which switches key icons or counts a text up. Flying-currency effects,
 * bounces and panel switching are handed to the controller that FindInfo finds for the currency
 * type.
 */
#include "game/ui/CommonUniversalScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/rewards/RewardSO.h"
#include "game/core/states/GameStateManager.h"
#include "game/core/utils/StringUtils.h"

namespace Quorvin {

namespace {
using ResourcesFramework::CurrencyUpdateData;
using ResourcesFramework::Demo::KeysCurrencyHandler;
using ResourcesFramework::Demo::MainMoneyHandler;
using ResourcesFramework::Demo::PremiumMoneyHandler;

// These strings must equal the Type of the bar's entries exactly, since FindInfo compares them as
// they are.
constexpr const char* kMain = ResourcesFramework::RewardTypes::CurrencyMain;
constexpr const char* kKey = ResourcesFramework::RewardTypes::Key;
constexpr const char* kPremium = "Premium";
}  // namespace

// --- key icons -------------------------------------------------------------------------------------

void KeyIconElement::SetActivity(bool isActive) {
    // The lit and unlit objects are each optional, and the one not matching the state is switched
    // off.
    _isOn = isActive;
    if (engine::GameObject* lit = _litObject.Get()) lit->SetActive(isActive);
    if (engine::GameObject* unlit = _unlitObject.Get()) unlit->SetActive(!isActive);
}

// Brings the row to the wanted number of icons by removing from the end or copying the template,
// so icons that stay keep their index.
void KeysRow::Refresh(int count) {
    SwitchableUiElementBase* element = _element.Get();
    engine::Transform* root = _root.Get() ? _root.Get() : GetTransform();
    while (static_cast<int>(_elements.size()) > count) {
        // The icon may already have been destroyed elsewhere; its slot is dropped either way.
        if (SwitchableUiElementBase* last = _elements.back().Get())
            engine::Object::Destroy(last->GetGameObject());
        _elements.pop_back();
    }
    while (element && static_cast<int>(_elements.size()) < count) {
        SwitchableUiElementBase* copy = engine::Instantiate(element, root);
        // Without this exit a failed copy would leave the size unchanged and the loop would not
        // end.
        if (!copy) break;
        copy->GetGameObject()->SetName("Key" + std::to_string(_elements.size()));
        // The template itself may be inactive, so the copy is switched on explicitly; it starts
        // unlit.
        copy->GetGameObject()->SetActive(true);
        copy->SwitchActivity(false);
        _elements.emplace_back(copy);
    }
}

SwitchableUiElementBase* KeysRow::Element(int index) const {
    if (index < 0 || index >= static_cast<int>(_elements.size())) return nullptr;
    return _elements[static_cast<std::size_t>(index)].Get();
}

void KeysRow::SetKeysCount(int count, bool animate) {
    for (int i = 0; i < CurrentCount(); ++i) {
        // Only the last lit icon bounces. For a count of 2 in a row of 3, icon 1 bounces, icons 0
        // and 1 are lit and icon 2 is not. A count of 0 or one beyond the row bounces nothing.
        if (animate && i + 1 == count)
            if (CommonUniversalScreen* screen = _universalScreen.Get())
                if (SwitchableUiElementBase* icon = Element(count - 1))
                    screen->BounceCurrency(kKey, icon->GetTransform());
        if (SwitchableUiElementBase* icon = Element(i)) icon->SwitchActivity(i < count);
    }
}

// --- the bar ---------------------------------------------------------------------------------------

void CommonUniversalScreen::Create() {
    ScreenBase::Create();
    if (KeysRow* row = keysRow.Get()) row->Refresh(row->BaseCount());
}

void CommonUniversalScreen::Show() {
    // Read before the base call, which may change the active state.
    const bool wasActive = IsActive();
    ScreenBase::Show();
    // Showing the bar again must not subscribe twice, because each token can hold a single
    // subscription.
    if (wasActive || _subscribed) return;
    _subscribed = true;
    GameState state = GameState::None;
    if (GameStateManager* states = GameStateManager::Instance()) {
        _stateToken = states->OnGameStateChanged.Subscribe(this, [this](GameState s) { GameStateChanged(s); });
        state = states->GetGameState();
    }
    _mainToken = MainMoneyHandler::Instance()->UpdateBalance.Subscribe(
        this, [this](const CurrencyUpdateData& d) { RefreshCurrencyCount(kMain, d.newBalance, true); });
    _premiumToken = PremiumMoneyHandler::Instance()->UpdateBalance.Subscribe(
        this, [this](const CurrencyUpdateData& d) { RefreshCurrencyCount(kPremium, d.newBalance, true); });
    _keysToken = KeysCurrencyHandler::Instance()->UpdateBalance.Subscribe(
        this, [this](const CurrencyUpdateData& d) { RefreshCurrencyCount(kKey, d.newBalance, true); });
    // The first values are written after subscribing and without animation, so the bar opens on
    // the current balances and does not count up from 0. Without a state manager the state passed
    // is None.
    GameStateChanged(state);
    RefreshMainCurrencyCount(false);
    RefreshPremiumCurrencyCount(false);
    RefreshKeysCurrencyCount(false);
}

void CommonUniversalScreen::Hide(ScreenHideRecord record) {
    ScreenBase::Hide(record);
    Unsubscribe();
}

// Covers a bar destroyed without being hidden; the subscribed callbacks hold a plain pointer to
// it.
void CommonUniversalScreen::OnDestroy() { Unsubscribe(); }

void CommonUniversalScreen::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // HasInstance is asked first, since a singleton may be gone by the time the bar is torn down.
    if (GameStateManager::HasInstance())
        if (GameStateManager* states = GameStateManager::Instance()) states->OnGameStateChanged.Unsubscribe(_stateToken);
    if (MainMoneyHandler::HasInstance()) MainMoneyHandler::Instance()->UpdateBalance.Unsubscribe(_mainToken);
    if (PremiumMoneyHandler::HasInstance())
        PremiumMoneyHandler::Instance()->UpdateBalance.Unsubscribe(_premiumToken);
    if (KeysCurrencyHandler::HasInstance()) KeysCurrencyHandler::Instance()->UpdateBalance.Unsubscribe(_keysToken);
}

void CommonUniversalScreen::RefreshMainCurrencyCount(bool animate) {
    RefreshCurrencyCount(kMain, MainMoneyHandler::Instance()->Balance(), animate);
}

void CommonUniversalScreen::RefreshPremiumCurrencyCount(bool animate) {
    RefreshCurrencyCount(kPremium, PremiumMoneyHandler::Instance()->Balance(), animate);
}

void CommonUniversalScreen::RefreshKeysCurrencyCount(bool animate) {
    RefreshCurrencyCount(kKey, KeysCurrencyHandler::Instance()->Balance(), animate);
}

// The first entry of a type wins. The pointer refers into the vector, so it must not be kept
// across changes to the list.
CustomCurrencyAnimateInfo* CommonUniversalScreen::FindInfo(const std::string& type) {
    for (CustomCurrencyAnimateInfo& info : currencyAnimateInfos)
        if (info.Type == type) return &info;
    return nullptr;
}

void CommonUniversalScreen::RefreshCurrencyCount(const std::string& type, float newCount, bool animate) {
    // Keys go to the icon row if the bar has one; otherwise they are treated like any other text
    // counter.
    if (type == kKey && keysRow.Get()) {
        const double whole = std::trunc(static_cast<double>(newCount));
        // Limited before the cast, because converting a float outside the int range is undefined.
        // 2.9 gives 2 keys, 3e9 gives 1000000000, and infinity or NaN gives 0.
        const int keys = std::isfinite(whole) ? static_cast<int>(std::clamp(whole, -1e9, 1e9)) : 0;
        keysRow->SetKeysCount(keys, animate);
        return;
    }
    CustomCurrencyAnimateInfo* info = FindInfo(type);
    // A bar without a counter for this currency simply ignores the change.
    if (!info || !info->CurrencyText.Get()) return;
    engine::ui::Text* text = info->CurrencyText.Get();
    const bool simplify = info->ShouldSimplifyText;
    if (!animate) {
        SetCurrencyText(text, newCount, simplify);
        return;
    }
    // Runs in real time; a count-up already running for this text keeps going too, so the later
    // one writes last.
    engine::Ref<engine::ui::Text> textRef(text);
    // Starts from the value last written to this text. If 100 is showing and the balance becomes
    // 150, the text runs from 100 to 150.
    engine::Tweens::Float(CurrentCount(text), newCount, durationOfAccrual,
                          [this, textRef, simplify](float value) {
                              if (engine::ui::Text* t = textRef.Get()) SetCurrencyText(t, value, simplify);
                          })
        .SetUpdate(true)
        .SetLink(text);  // the text is the bar's child: it ends with the bar
}

std::string CommonUniversalScreen::CurrencyTextOf(float amount, bool shouldSimplifyText) {
    if (shouldSimplifyText) return StringUtils::BigNumberToString(amount, 1000.0f);
    if (!std::isfinite(amount)) return "0";
    const double whole = std::trunc(static_cast<double>(amount));
    // The largest long long rounds up when turned into a double, and casting that back would
    // overflow. Half of it leaves ample room.
    const double limit = static_cast<double>(std::numeric_limits<long long>::max()) / 2;
    // The fraction is cut off, not rounded: 99.9 gives "99" and -0.5 gives "0".
    return std::to_string(static_cast<long long>(std::clamp(whole, -limit, limit)));
}

void CommonUniversalScreen::SetCurrencyText(engine::ui::Text* text, float amount, bool shouldSimplifyText) {
    if (!text) return;
    // Keeps the exact amount and not the shortened text, so the next count-up starts from the true
    // value.
    _currentCurrenciesCount[text] = amount;
    text->SetText(CurrencyTextOf(amount, shouldSimplifyText));
}

float CommonUniversalScreen::CurrentCount(const engine::ui::Text* text) const {
    auto it = _currentCurrenciesCount.find(text);
    // A text that has not been written yet counts as 0.
    return it == _currentCurrenciesCount.end() ? 0.0f : it->second;
}

// The three overloads form a chain: this one looks up the bar's settings, the next its controller,
// and the last one plays. A caller can enter further down to supply its own settings or
// controller. An unknown type passes null along and ends in the error branch of the last overload.
void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& info,
                                                  Callback onComplete, Callback onFirstArrival) {
    CustomCurrencyAnimateInfo* entry = FindInfo(type);
    PlayCurrencyAnimation(type, info, entry ? entry->AnimationInfo.Get() : nullptr, std::move(onComplete),
                          std::move(onFirstArrival));
}

void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& info,
                                                  CurrencyAnimationSettingsBase* settings, Callback onComplete,
                                                  Callback onFirstArrival) {
    CustomCurrencyAnimateInfo* entry = FindInfo(type);
    PlayCurrencyAnimation(type, info, settings, entry ? entry->CurrencyAnimationController.Get() : nullptr,
                          std::move(onComplete), std::move(onFirstArrival));
}

void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& info,
                                                  CurrencyAnimationSettingsBase* settings,
                                                  CurrencyAnimationControllerBase* controller,
                                                  Callback onComplete, Callback onFirstArrival) {
    if (!controller) {
        // A data error of the bar; the reward still goes through.
        engine::Log::Error("CommonUniversalScreen: no animation controller for currency \"" + type + "\"");
        // Both callbacks run at once, in the order of a normal animation, so code waiting for them
        // is not left hanging.
        if (onFirstArrival) onFirstArrival();
        if (onComplete) onComplete();
        return;
    }
    controller->Play(info, settings, std::move(onComplete), std::move(onFirstArrival));
}

// The point to bounce is chosen by the caller, and the controller and its settings come from the
// bar's entry. KeysRow passes the icon that was lit last.
void CommonUniversalScreen::BounceCurrency(const std::string& type, engine::Transform* point) {
    CustomCurrencyAnimateInfo* entry = FindInfo(type);
    if (!entry || !entry->CurrencyAnimationController.Get()) {
        engine::Log::Warning("CommonUniversalScreen: no \"" + type + "\" counter to bounce");
        return;
    }
    entry->CurrencyAnimationController->BounceTargetPoint(entry->AnimationInfo.Get(), point);
}

void CommonUniversalScreen::SwitchPanelActivity(const std::string& type, bool active) {
    CustomCurrencyAnimateInfo* entry = FindInfo(type);
    if (!entry || !entry->CurrencyAnimationController.Get()) {
        engine::Log::Warning("CommonUniversalScreen: no \"" + type + "\" counter to switch");
        return;
    }
    // Switches the whole object that carries the controller, so whatever sits on or below it
    // appears and disappears too.
    entry->CurrencyAnimationController->GetGameObject()->SetActive(active);
}

// Subscriptions and the amounts last shown are not stored; Show and the first refresh set them up.
void CommonUniversalScreen::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("durationOfAccrual", durationOfAccrual, 0.5f);
    ar.Field("currencyAnimateInfos", currencyAnimateInfos);
    ar.Field("keysRow", keysRow);
}

}  // namespace Quorvin
