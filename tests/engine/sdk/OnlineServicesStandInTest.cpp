#include "engine/sdk/online/OnlineServicesStandIn.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

using engine::OnlineServicesState;

TEST(OnlineServicesStandIn, CompletesOnTheNextTickWithTheEnvironment) {
    engine::LogCapture log;
    engine::OnlineServicesStandIn services;
    std::vector<bool> results;
    services.Initialize({"production"},
                        [&](const engine::OnlineServicesResult& r) { results.push_back(r.ok); });
    EXPECT_EQ(services.State(), OnlineServicesState::Initializing);
    EXPECT_TRUE(results.empty());
    services.Tick(1.0 / 60);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(services.State(), OnlineServicesState::Initialized);
    EXPECT_EQ(services.EnvironmentName(), "production");
    EXPECT_TRUE(log.Contains("environment 'production'"));

    // Asking again once initialised answers ok on the next tick and keeps the environment.
    services.Initialize({"staging"}, [&](const engine::OnlineServicesResult& r) { results.push_back(r.ok); });
    services.Tick(1.0 / 60);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(services.EnvironmentName(), "production");
}

TEST(OnlineServicesStandIn, FailsWhenToldAndCanBeTriedAgain) {
    engine::LogCapture log;
    engine::OnlineServicesStandIn services;
    services.SetFailInitialization(true);
    engine::OnlineServicesResult result;
    services.Initialize({"production"}, [&](const engine::OnlineServicesResult& r) { result = r; });
    services.Tick(1.0 / 60);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(services.State(), OnlineServicesState::Failed);

    services.SetFailInitialization(false);
    services.Initialize({"production"});
    services.Tick(1.0 / 60);
    EXPECT_EQ(services.State(), OnlineServicesState::Initialized);
}

TEST(OnlineServicesStandIn, AwaitableTaskFinishesThroughTheMainLoop) {
    engine::Application app;
    engine::LogCapture log;
    engine::OnlineServicesStandIn services;
    auto task = services.InitializeAsync({"production"});
    EXPECT_FALSE(task.IsCompleted());
    services.Tick(1.0 / 60);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result().ok);
}
