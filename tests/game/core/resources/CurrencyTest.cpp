/*
 * Tests the currency handlers: their starting balance, spending, balance events, rewards and
 * saving. A handler takes its balance from the save file or, for a new player, from a listed
 * CurrencyDataConfig, and a change then raises UpdateBalance before it is stored. Tests about
 * restarts or old saves prepare the store first and ask for the handler afterwards, since its
 * balance is loaded from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/save/SaveStore.h"
#include "game/core/CoreTypes.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/startup/GameManager.h"
#include "support/TempDataFolder.h"

using engine::Application;
using engine::SaveStore;
using namespace Quorvin::ResourcesFramework;
using Demo::KeysCurrencyHandler;
using Demo::MainMoneyHandler;

namespace {

constexpr const char* kFile = MainMoneyHandler::SaveFilePath;

// A main scene's GameManager listing currency settings.
void ListCurrencyConfigs(std::initializer_list<std::pair<const char*, float>> configs) {
    // Handlers find their settings through this manager, so it is called before the first handler
    // is requested.
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
    manager->CreateInitializeEntity();
    for (auto [name, value] : configs) {
        auto* c = engine::ScriptableObject::CreateInstance<CurrencyDataConfig>();
        c->SetName(name);
        c->defaultValue = value;
        manager->AddGameConfig(c);
    }
}

struct CurrencyFixture : ::testing::Test {
    void SetUp() override { Quorvin::RegisterCoreTypes(); }
    // Outlives app, which is declared after it, so anything saved during shutdown still has its
    // folder.
    test::TempDataFolder data;
    Application app;
    std::vector<CurrencyUpdateData> events;
    // Each call adds another subscription. Listening twice to one handler records every change
    // twice until UpdateBalance is cleared.
    void Listen(MainMoneyHandler& h) {
        h.UpdateBalance.Subscribe([this](const CurrencyUpdateData& d) { events.push_back(d); });
    }
};

}  // namespace

TEST_F(CurrencyFixture, ANewPlayerStartsFromTheSettingsAndNothingIsWrittenYet) {
    // The main currency is listed second on purpose: its 50 must be found by name, not by
    // position. Keys has no asset of its own and falls back to the first entry, so it gets 7.
    ListCurrencyConfigs({{"PremiumCurrencyData", 7}, {"MainCurrencyData", 50}});
    MainMoneyHandler& main = *MainMoneyHandler::Instance();
    EXPECT_FLOAT_EQ(main.Balance(), 50.0f);
    EXPECT_EQ(main.CurrencyData()->Name(), "MainCurrencyData");
    EXPECT_FALSE(SaveStore::Global().FileExists(kFile));
    EXPECT_FLOAT_EQ(Demo::PremiumMoneyHandler::Instance()->Balance(), 7.0f);
    EXPECT_FLOAT_EQ(KeysCurrencyHandler::Instance()->Balance(),
                    7.0f);  // no "Keys" asset: the first one listed
    // Loading a default balance writes no file; pausing the application does.
    app.Pause(true);
    EXPECT_TRUE(SaveStore::Global().FileExists(kFile));
}

TEST_F(CurrencyFixture, WithoutSettingsTheDefaultIsZero) {
    EXPECT_EQ(MainMoneyHandler::Instance()->CurrencyData(), nullptr);
    EXPECT_FLOAT_EQ(MainMoneyHandler::Instance()->Balance(), 0.0f);
}

TEST_F(CurrencyFixture, SpendingNeedsTheWholeAmount) {
    struct Case {
        float balance, amount;
        bool spent;
        float after;
    };
    // An exact match is enough (30 of 30), a shortfall of 0.5 takes nothing at all, and spending 0
    // succeeds and still raises an event.
    for (Case c : {Case{30, 30, true, 0}, Case{29.5f, 30, false, 29.5f}, Case{30, 0, true, 30},
                   Case{0, 0.01f, false, 0}}) {
        MainMoneyHandler& h = *MainMoneyHandler::Instance();
        // The handler is shared by all cases, so the balance is emptied before it is set.
        // Listening starts only afterwards, which keeps these two changes out of the count.
        h.RemoveResource(h.Balance());
        h.AddResource(c.balance);
        events.clear();
        Listen(h);
        EXPECT_EQ(h.TrySpend(c.amount), c.spent) << c.balance << " - " << c.amount;
        EXPECT_FLOAT_EQ(h.Balance(), c.after);
        EXPECT_EQ(events.size(), c.spent ? 1u : 0u);
        // Without this the next case would have two listeners and record two events for one
        // payment.
        h.UpdateBalance.Clear();
    }
}

TEST_F(CurrencyFixture, TheEventComesBeforeTheSaveAndCarriesNewThenOld) {
    MainMoneyHandler& h = *MainMoneyHandler::Instance();
    h.AddResource(5);
    float storedDuringEvent = -1;
    h.UpdateBalance.Subscribe([&](const CurrencyUpdateData& d) {
        events.push_back(d);
        // Reads the store from inside the event: it still holds 5 while the event already reports
        // 15. The default of -1 would reveal a missing entry.
        storedDuringEvent = SaveStore::Global().Load("CURRENCY_MAIN", -1.0f, kFile);
    });
    h.AddResource(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].newBalance, 15);
    EXPECT_FLOAT_EQ(events[0].oldBalance, 5);
    EXPECT_FLOAT_EQ(storedDuringEvent, 5);
    EXPECT_FLOAT_EQ(SaveStore::Global().Load("CURRENCY_MAIN", -1.0f, kFile), 15);

    h.RemoveResource(20);  // not checked: the balance may go below zero
    EXPECT_FLOAT_EQ(h.Balance(), -5);
    // Raises an event without a change, so the new and old balances are equal.
    h.RefreshBalance();
    EXPECT_FLOAT_EQ(events.back().newBalance, -5);
    EXPECT_FLOAT_EQ(events.back().oldBalance, -5);
}

TEST_F(CurrencyFixture, RewardsCollectedWithoutUpdateRaiseNothingButAreSaved) {
    MainMoneyHandler& h = *MainMoneyHandler::Instance();
    Listen(h);
    auto* reward = engine::ScriptableObject::CreateInstance<Demo::MainCurrencyRewardSO>();
    reward->amountToAdd = 40;
    // The balance is changed and saved, but listeners are not told; the plain Collect below does
    // raise the event.
    h.CollectWithoutUpdateBalance(*reward);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(h.Balance(), 40);
    EXPECT_FLOAT_EQ(SaveStore::Global().Load("CURRENCY_MAIN", 0.0f, kFile), 40);
    reward->Collect();
    EXPECT_EQ(events.size(), 1u);
}

TEST(Currency, BalancesSurviveARestartInTheCyrillicNamedFile) {
    test::TempDataFolder data;
    {
        // The inner block ends the first application before the store is reopened, so the second
        // run can only know the balances from the file.
        Application app;
        MainMoneyHandler::Instance()->AddResource(12.5f);
        KeysCurrencyHandler::Instance()->AddResource(3);
    }
    // The first letter is the Cyrillic U+0421, not a Latin C. The two look alike, but a name typed
    // with the Latin letter is a different file.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "\u0421urrenciesData.es3"));
    data.Reopen();
    Application app;
    EXPECT_FLOAT_EQ(MainMoneyHandler::Instance()->Balance(), 12.5f);
    EXPECT_FLOAT_EQ(KeysCurrencyHandler::Instance()->Balance(), 3.0f);
}

TEST(Currency, WholeNumbersFromOlderBuildsAreCarriedOverOnce) {
    test::TempDataFolder data;
    // Both entries are written before a handler exists: one as an int, which gets converted, and
    // one as text, which cannot be.
    SaveStore::Global().Save("keys_currency", 120, kFile);
    SaveStore::Global().Save("CURRENCY_MAIN", std::string("lots"), kFile);
    engine::LogCapture log;
    Application app;
    EXPECT_FLOAT_EQ(KeysCurrencyHandler::Instance()->Balance(), 120.0f);
    // Reading the balance also rewrote the entry as a float, so the conversion is not needed
    // again.
    EXPECT_EQ(SaveStore::Global().TypeOf("keys_currency", kFile), "float");
    // Neither a float nor an int: logged, and the default balance.
    EXPECT_FLOAT_EQ(MainMoneyHandler::Instance()->Balance(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CURRENCY_MAIN"));
}
