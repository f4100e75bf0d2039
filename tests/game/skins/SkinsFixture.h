#pragma once
// One run of the game for skin tests: an Application with the device stand-ins (analytics is
// recorded), a GameManager listing one skins configuration per category built here, and skin
// assets made in code. A second run over the same data folder is a returning run.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/GameTypes.h"
#include "game/core/analytics/AnalyticsImplementations.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/startup/GameManager.h"
#include "game/skins/SkinCategories.h"
#include "support/TempDataFolder.h"

namespace skinstest {

using namespace Quorvin::Skins;
using Quorvin::ResourcesFramework::RewardSO;
using Quorvin::ResourcesFramework::SkinsResourcesConfig;

struct GameRun {
    explicit GameRun(const test::TempDataFolder& data) {
        Quorvin::RegisterGameTypes();
        engine::DeviceOptions options;
        options.dataDir = data.Path();
        devices = &engine::devices::Install(app, options);
        manager = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
        manager->CreateInitializeEntity();
        auto* analytics = engine::ScriptableObject::CreateInstance<Quorvin::AnalyticsConfig>();
        analytics->AvailableAnalytics = {engine::ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsSettings>()};
        manager->AddGameConfig(analytics);
        auto* key = engine::ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsConfig>();
        key->_apiKey = "test-key";
        manager->AddGameConfig(key);
    }

    // A skin asset of category R with a main way and amount.
    template <typename R>
    static R* Skin(const std::string& id, SkinGetType way = SkinGetType::MainCurrency, int amount = 100,
                   const std::string& rarity = SkinRarity::Common) {
        auto* skin = engine::ScriptableObject::CreateInstance<R>();
        skin->SetName(id + "Asset");
        skin->_skin.SkinId = id;
        skin->_skinType = "Hairs";
        skin->_skinRarity = rarity;
        skin->_skinGetInfos = {SkinProgressInfo(way, amount)};
        return skin;
    }

    // Lists a configuration named after `prefix` with the given lists.
    SkinsResourcesConfig* Config(const std::string& prefix, std::vector<RewardSO*> defaults,
                                 std::vector<RewardSO*> available, std::vector<RewardSO*> firstPriority = {},
                                 std::vector<RewardSO*> progress = {}) {
        auto* config = engine::ScriptableObject::CreateInstance<SkinsResourcesConfig>();
        config->SetName(prefix + "_SkinsConfig");
        auto fill = [](std::vector<engine::Ref<RewardSO>>& into, const std::vector<RewardSO*>& from) {
            for (RewardSO* r : from) into.emplace_back(r);
        };
        fill(config->DefaultSkins, defaults);
        fill(config->AvailableSkins, available);
        fill(config->FirstPriorityProgressSkins, firstPriority);
        fill(config->AvailableProgressSkins, progress);
        manager->AddGameConfig(config);
        return config;
    }

    std::vector<engine::AnalyticsEventRecord> Unlocks() const {
        std::vector<engine::AnalyticsEventRecord> out;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (e.name == "skin_unlock") out.push_back(e);
        return out;
    }

    engine::Application app;
    engine::DeviceServices* devices = nullptr;
    Quorvin::GameManager* manager = nullptr;
};

}  // namespace skinstest
