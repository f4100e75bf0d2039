#pragma once
// The game flow over the project's own assets: the screens manager with the real curtain, menu and
// finish-screen templates, the state manager and levels manager templates, the placeholder
// locations, the win reward and progress-skin settings, and the analytics stand-in receiving the
// game's events. Frames are 1/60 s of the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/startup/GameManager.h"
#include "game/levels/CommonLocationsSettings.h"
#include "game/skins/SkinsResourcesConfig.h"
#include "support/TempDataFolder.h"

namespace flowtest {

class FlowFixture : public ::testing::Test {
protected:
    FlowFixture() {
        engine::Screen::Reset();
        engine::Screen::UpdateSize(1080, 1920);
        engine::TweenSystem::Install(app);
        engine::AnimatorSystem::Install(app);
        engine::ui::UISystem::Install(app);
        engine::DeviceOptions options;
        devices = &engine::devices::Install(app, options);
        engine::RegisterEngineComponents();
        Quorvin::RegisterGameTypes();
        Quorvin::GuidMapper::Reset();
        Quorvin::GuidMapper::Parse();
        game = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
        game->CreateInitializeEntity();
        locations = engine::Resources::Load<Quorvin::CommonLocationsSettings>(
            "Settings/Levels/PlaceholderLocationsSettings");
        EXPECT_NE(locations, nullptr);
        game->AddGameConfig(locations);
        // What the finish screens read: the win reward and its rows, the progress skins' categories.
        for (const char* path : {"Settings/GameSettings", "Settings/WinRewardSettings",
                                 "Skins/Configs/SkinsConfig_factory_legs", "Skins/Configs/SkinsConfig_sets"})
            game->AddGameConfig(engine::Resources::Load<engine::ScriptableObject>(path));
        auto* analytics = engine::ScriptableObject::CreateInstance<Quorvin::AnalyticsConfig>();
        analytics->AvailableAnalytics = {
            engine::ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsSettings>()};
        game->AddGameConfig(analytics);
        // The menu character also wears the equipped hands.
        if (auto* hands = engine::Resources::Load<Quorvin::ResourcesFramework::SkinsResourcesConfig>(
                "Skins/Configs/SkinsConfig_factory_hands"))
            game->AddGameConfig(hands);
    }
    ~FlowFixture() override {
        engine::Time::SetTimeScale(1.0f);
        Quorvin::GuidMapper::Reset();
        engine::Screen::Reset();
    }

    void Seconds(float s) { app.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Runs frames until `done` holds or `limit` frames have run; true when it held.
    template <typename F>
    bool RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }
    int EventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (e.name == name) ++n;
        return n;
    }

    test::TempDataFolder data;
    engine::Application app;
    engine::DeviceServices* devices = nullptr;
    Quorvin::GameManager* game = nullptr;
    Quorvin::CommonLocationsSettings* locations = nullptr;
};

}  // namespace flowtest
