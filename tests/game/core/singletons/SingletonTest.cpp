/*
 * Pins down the life of a plain Singleton: creation on first use, the order of Initialize and
 * PostInitialize, and removal with the Application or by an explicit reset. Counter and Partner
 * reach for each other during creation and write into g_calls, which gives the order to compare.
 * The fixture clears g_calls and g_constructed before its tests, because both are globals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/Singleton.h"

using engine::Application;

namespace {
std::vector<std::string> g_calls;
int g_constructed = 0;

class Partner;

class Counter : public Quorvin::Singleton<Counter> {
public:
    Counter() { ++g_constructed; }
    void Initialize() override {
        Singleton::Initialize();
        g_calls.push_back("Initialize");
    }
    void PostInitialize() override;
    int value = 0;
};

// Reached from Counter's PostInitialize, and reaches back to Counter.
class Partner : public Quorvin::Singleton<Partner> {
public:
    void Initialize() override {
        // Recorded before reaching back. If Counter::Instance() made a second Counter here,
        // another "Initialize" would follow this entry.
        g_calls.push_back("Partner.Initialize");
        counterSeen = Counter::Instance();
    }
    Counter* counterSeen = nullptr;
};

// Defined after Partner because the call to Partner::Instance() needs the complete class.
void Counter::PostInitialize() {
    Singleton::PostInitialize();
    g_calls.push_back("PostInitialize");
    Partner::Instance();
}

class SelfReaching : public Quorvin::Singleton<SelfReaching> {
public:
    // Initialize runs while the instance is still being made, so this call enters creation a
    // second time.
    void Initialize() override { SelfReaching::Instance(); }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_constructed = 0;
    }
};
}  // namespace

TEST_F(SingletonTest, MadeOnceOnFirstUseThenInitializedAndPostInitialized) {
    Application app;
    EXPECT_FALSE(Counter::HasInstance());
    Counter* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(g_constructed, 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Initialize", "PostInitialize", "Partner.Initialize"}));
    // The instance was stored before PostInitialize, so the partner reaching back found it.
    EXPECT_EQ(Partner::Instance()->counterSeen, first);
    EXPECT_TRUE(Counter::HasInstance());
}

TEST_F(SingletonTest, PlainSingletonNeverReportsCreatedAndCreateInitializeEntityMakesIt) {
    Application app;
    // Through the start-up contract, as a step would, on an object that is not the instance.
    Counter probe;
    GameLoading::IGameInitializeEntity& entity = probe;
    EXPECT_FALSE(entity.IsCreated());
    entity.CreateInitializeEntity();
    ASSERT_TRUE(Counter::HasInstance());
    EXPECT_NE(Counter::Instance(), &probe);
    EXPECT_FALSE(Counter::Instance()->IsCreated());
    // A second call finds the instance already there, so no third Counter is constructed.
    entity.CreateInitializeEntity();
    EXPECT_EQ(g_constructed, 2);  // the probe and the one instance
    EXPECT_TRUE(entity.LoadingAwait().IsCompleted());
}

TEST_F(SingletonTest, EachApplicationStartsWithoutTheLastOnesSingletons) {
    {
        Application app;
        Counter::Instance()->value = 7;
    }
    EXPECT_FALSE(Counter::HasInstance());
    Application app;
    EXPECT_EQ(Counter::Instance()->value, 0);
    // One Counter for each Application; the count itself is reset only in SetUp.
    EXPECT_EQ(g_constructed, 2);
}

TEST_F(SingletonTest, SingletonsMadeWithoutAnApplicationResetOnRequest) {
    Counter::Instance()->value = 3;
    Quorvin::detail::SingletonRegistry::ResetProcessSingletons();
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::Instance()->value, 0);
    // No Application ends here to take the instance with it, so it is dropped by hand and the next
    // test starts without one.
    Quorvin::detail::SingletonRegistry::ResetProcessSingletons();
}

TEST(SingletonDeathTest, CreationThatReachesItsOwnInstanceIsReported) {
    // The threadsafe style runs the test binary again for the child process instead of going on
    // from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Death is expected in debug builds only. With NDEBUG defined the macro just runs the
    // statement.
    EXPECT_DEBUG_DEATH(
        {
            Application app;
            SelfReaching::Instance();
        },
        "re-entrant singleton creation");
}
