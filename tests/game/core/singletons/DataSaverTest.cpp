/*
 * Checks when the two data saver bases call LoadData and SaveData: one load when a store is
 * created or adopted as the instance, one save for a Pause(true) and none for a Pause(false). The
 * stores only count calls. PlainStore counts into the global g_plain, while LevelsStore keeps its
 * counts in the component, so two copies can be told apart.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/DataSaverMonoBehaviour.h"
#include "game/core/singletons/DataSaverSingleton.h"

using engine::Application;
using engine::GameObject;

namespace {
struct Counts {
    int loads = 0;
    int saves = 0;
};
Counts g_plain;

class PlainStore : public Quorvin::DataSaverSingleton<PlainStore> {
public:
    void SaveData() override { ++g_plain.saves; }
    void LoadData() override { ++g_plain.loads; }
};

class LevelsStore : public Quorvin::DataSaverMonoBehaviour<LevelsStore> {
public:
    void SaveData() override { ++counts.saves; }
    void LoadData() override { ++counts.loads; }
    Counts counts;
};
}  // namespace

TEST(DataSaverSingleton, LoadsOnceAtCreationAndSavesOnEveryPause) {
    // The global counts outlive a test body, so they are cleared before the first Instance(),
    // which already loads.
    g_plain = {};
    Application app;
    PlainStore::Instance();
    PlainStore::Instance();
    EXPECT_EQ(g_plain.loads, 1);
    EXPECT_EQ(g_plain.saves, 0);
    app.Pause(true);
    app.Pause(false);  // coming back saves nothing
    app.Pause(true);
    EXPECT_EQ(g_plain.saves, 2);
    EXPECT_EQ(g_plain.loads, 1);
    app.Quit();  // nothing is saved at quit
    EXPECT_EQ(g_plain.saves, 2);
}

TEST(DataSaverMonoBehaviour, LoadsWhenInitializedAndSavesOnPause) {
    Application app;
    LevelsStore* store = LevelsStore::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->counts.loads, 1);
    app.Pause(true);
    app.Pause(false);
    EXPECT_EQ(store->counts.saves, 1);
}

TEST(DataSaverMonoBehaviour, ACopyReplacedByAdoptionNoLongerSaves) {
    Application app;
    LevelsStore* first = LevelsStore::Instance();
    LevelsStore* second = GameObject::Create("Copy")->AddComponent<LevelsStore>();
    // Not the instance yet: it has loaded nothing and must not write defaults over the store.
    app.Pause(true);
    EXPECT_EQ(first->counts.saves, 1);
    EXPECT_EQ(second->counts.saves, 0);
    // Adoption makes this copy the instance and loads it. The next pause then reaches it alone,
    // which leaves first at the one save it had.
    second->CreateInitializeEntity();
    EXPECT_EQ(second->counts.loads, 1);
    app.Pause(true);
    EXPECT_EQ(first->counts.saves, 1);
    EXPECT_EQ(second->counts.saves, 1);
}
