#pragma once
// Float currencies kept in the save file "СurrenciesData.es3" (the first letter is the Cyrillic
// Es). A balance is loaded when its handler is created, written after every change and on pause,
// and announced through UpdateBalance before it is written. Balances written as whole numbers by
// older builds are carried over once; an entry of any other type logs and loads the default.
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/save/SaveStore.h"
#include "game/core/currencies/CurrencyDataConfig.h"
#include "game/core/singletons/DataSaverSingleton.h"
#include "game/core/startup/GameManager.h"

namespace Quorvin::ResourcesFramework {

class RewardSO;

struct CurrencyUpdateData {
    float newBalance = 0.0f;
    float oldBalance = 0.0f;
};

template <typename T>
class ResourceSingleton : public DataSaverSingleton<T> {};

template <typename T, typename TValue>
class ResourceHandler : public ResourceSingleton<T> {
public:
    virtual void AddResource(TValue value) = 0;
    virtual void RemoveResource(TValue value) = 0;
};

namespace detail {
// Collects a reward (defined with the rewards, which depend on the handlers).
void CollectReward(RewardSO& reward);
}  // namespace detail

template <typename T>
class CurrencyHandler : public ResourceHandler<T, float> {
public:
    static constexpr const char* SaveFilePath = "СurrenciesData.es3";

    engine::Event<const CurrencyUpdateData&> UpdateBalance;

    void Initialize() override {
        if (GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr)
            _currencyData = manager->template GetConfig<CurrencyDataConfig>(DataConfigKey());
        ResourceHandler<T, float>::Initialize();  // loads the balance and saves on pause
        _canRefreshBalance = true;
    }

    float Balance() const { return _balance; }
    CurrencyDataConfig* CurrencyData() const { return _currencyData.Get(); }

    bool IsEnoughCurrency(float needAmount) const { return needAmount <= _balance; }
    void AddResource(float addValue) override { ChangeBalance(addValue); }
    // Does not check the balance: it may become negative.
    void RemoveResource(float removeValue) override { ChangeBalance(-removeValue); }
    bool TrySpend(float amount) {
        if (!IsEnoughCurrency(amount)) return false;
        RemoveResource(amount);
        return true;
    }

    void RefreshBalance() { RefreshBalance(_balance); }
    void RefreshBalance(float oldBalance) {
        if (_canRefreshBalance && UpdateBalance.HasSubscribers()) UpdateBalance.Raise({_balance, oldBalance});
    }

    // Grants the reward without a balance event; the change is still saved.
    void CollectWithoutUpdateBalance(RewardSO& reward) {
        _canRefreshBalance = false;
        detail::CollectReward(reward);
        _canRefreshBalance = true;
    }

    void SaveData() override { engine::SaveStore::Global().Save(SaveKey(), _balance, SaveFilePath); }
    void LoadData() override { LoadBalance(true); }

    virtual std::string SaveKey() const = 0;
    virtual std::string DataConfigKey() const = 0;

private:
    void ChangeBalance(float delta) {
        const float old = _balance;
        _balance = old + delta;
        RefreshBalance(old);
        SaveData();
    }

    void LoadBalance(bool mayCarryOver) {
        engine::SaveStore& store = engine::SaveStore::Global();
        const float fallback = _currencyData ? _currencyData->DefaultValue() : 0.0f;
        const std::string key = SaveKey();
        if (!store.KeyExists(key, SaveFilePath)) {
            _balance = fallback;
            return;
        }
        float stored = 0.0f;
        if (store.TryLoad(key, stored, SaveFilePath)) {
            _balance = stored;
            return;
        }
        int whole = 0;
        if (mayCarryOver && store.TryLoad(key, whole, SaveFilePath)) {
            _balance = static_cast<float>(whole);
            SaveData();
            LoadBalance(false);
            return;
        }
        engine::Log::Error("Currency " + key + " in " + SaveFilePath + " is stored as " +
                           store.TypeOf(key, SaveFilePath) +
                           ", not a number: starting from the default balance");
        _balance = fallback;
    }

    engine::Ref<CurrencyDataConfig> _currencyData;
    float _balance = 0.0f;
    bool _canRefreshBalance = true;
};

namespace Demo {

class MainMoneyHandler : public CurrencyHandler<MainMoneyHandler> {
public:
    std::string SaveKey() const override { return "CURRENCY_MAIN"; }
    std::string DataConfigKey() const override { return "Main"; }
};

class PremiumMoneyHandler : public CurrencyHandler<PremiumMoneyHandler> {
public:
    std::string SaveKey() const override { return "CURRENCY_PREMIUM"; }
    std::string DataConfigKey() const override { return "Premium"; }
};

class KeysCurrencyHandler : public CurrencyHandler<KeysCurrencyHandler> {
public:
    std::string SaveKey() const override { return "keys_currency"; }
    std::string DataConfigKey() const override { return "Keys"; }
};

}  // namespace Demo

}  // namespace Quorvin::ResourcesFramework
