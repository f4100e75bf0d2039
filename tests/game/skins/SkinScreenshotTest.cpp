#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

#include "SkinsFixture.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Render.h"
#include "engine/tween/TweenSystem.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UISystem.h"
#include "game/core/screens/ScreensManager.h"
#include "game/skins/PlayerCharacterVisual.h"
#include "game/skins/ProgressSkins.h"
#include "support/TestOutput.h"

using namespace skinstest;

namespace {

struct Shot {
    engine::Image image;
    engine::Camera* camera = nullptr;
    // The colour where a world point is drawn.
    glm::u8vec4 At(const engine::Vector3& world) const {
        const engine::Vector3 v = camera->WorldToViewportPoint(world);
        const int x = static_cast<int>(v.x * static_cast<float>(image.Width()));
        const int y = static_cast<int>(v.y * static_cast<float>(image.Height()));  // rows bottom up
        return image.Pixel(x, y);
    }
};

bool Reddish(glm::u8vec4 p) {
    return p.r > 120 && p.r > p.g * 2 && p.r > p.b * 2;
}
bool Bluish(glm::u8vec4 p) {
    return p.b > 100 && p.b > p.r * 2;
}

}  // namespace

// The menu character from the skin content, dressed in two outfits: the pixels change where the
// skins differ (chest, shins and feet, the face piece) and stay where they do not (the face).
TEST(SkinScreenshot, OneCharacterInTwoSkinsDiffersWhereTheSkinDiffers) {
    test::TempDataFolder data;
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    GameRun run(data);
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 240;
    o.height = 320;
    engine::RenderSystem& render = engine::render::Install(run.app, o);
    if (render.Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no OpenGL context: picture not taken";
    for (const char* prefix : {"sets", "factory_hands", "factory_legs"}) {
        auto* config = engine::Resources::Load<SkinsResourcesConfig>(std::string("Skins/Configs/SkinsConfig_") + prefix);
        ASSERT_NE(config, nullptr) << prefix;
        run.manager->AddGameConfig(config);
    }

    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 1.1f, -3.6f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.9f, 0.9f, 0.85f, 1.0f});
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>();

    auto* prefab = engine::Resources::Load<engine::GameObject>("Skins/SkinCharacter");
    ASSERT_NE(prefab, nullptr);
    auto* visual = engine::Instantiate(prefab)->GetComponent<PlayerCharacterVisual>();
    ASSERT_NE(visual, nullptr);
    visual->Initialize();  // the defaults: rookie set, fists, boots

    auto capture = [&](const std::string& file) {
        Shot shot;
        shot.camera = camera;
        render.CaptureNextFrame([&](const engine::Image& img) { shot.image = img; });
        render.RequestScreenshot(test::OutputFile(file));
        run.app.Step();
        return shot;
    };
    const Shot rookie = capture("skins-rookie.png");

    SetsSkinResourceHandler::Instance()->SkinForId("set_brawler")->Use();
    LegsResourceHandler::Instance()->SkinForId("legs_rockets")->Use();
    HandsResourceHandler::Instance()->SkinForId("hands_maces")->Use();
    run.app.Step();  // the rookie set's placed objects go at the end of the frame
    const Shot brawler = capture("skins-brawler.png");
    ASSERT_GT(rookie.image.Width(), 0);

    const engine::Vector3 chest(0.0f, 1.35f, -0.2f), shin(0.15f, 0.33f, -0.1f), face(0.0f, 1.82f, -0.22f);
    EXPECT_TRUE(Bluish(rookie.At(chest)));
    EXPECT_TRUE(Reddish(brawler.At(chest)));
    EXPECT_NE(rookie.At(shin), brawler.At(shin));
    // The headband sits in front of the forehead only in the second outfit.
    const engine::Vector3 band(0.0f, 1.98f, -0.31f);
    EXPECT_FALSE(Reddish(rookie.At(band)));
    EXPECT_TRUE(Reddish(brawler.At(band)));
    EXPECT_EQ(rookie.At(face), brawler.At(face));  // both faces are bare skin
    EXPECT_EQ(rookie.At({1.2f, 0.2f, 0.0f}), brawler.At({1.2f, 0.2f, 0.0f}));  // background
    visual->Dispose();
}

// The new-skin popup from its template, shown by the screens manager for a set: the preview
// character wears the set, the texts follow the skin type, and skipping closes it and reports back.
TEST(SkinScreenshot, NewSkinPopupPreviewsTheSkinAndSkips) {
    test::TempDataFolder data;
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    GameRun run(data);
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 540;
    o.height = 960;
    engine::RenderSystem& render = engine::render::Install(run.app, o);
    engine::TweenSystem::Install(run.app);
    engine::ui::UISystem::Install(run.app);
    engine::Time::SetTimeScale(0.0f);  // the popup runs in real time
    for (const char* prefix : {"sets", "factory_hands", "factory_legs"})
        run.manager->AddGameConfig(
            engine::Resources::Load<SkinsResourcesConfig>(std::string("Skins/Configs/SkinsConfig_") + prefix));
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.2f, 0.5f, 0.3f, 1.0f});

    auto* brawler = SetsSkinResourceHandler::Instance()->SkinForId("set_brawler");
    auto* popupTemplate = engine::Resources::Load<engine::GameObject>("Skins/UI/ProgressSkinScreen");
    ASSERT_NE(popupTemplate, nullptr);
    int completed = 0, collected = 0, skipped = 0;
    auto record = std::make_shared<CommonProgressSkinScreenInfo>();
    record->SetReward(brawler);
    record->CompleteCallback = [&] { ++completed; };
    record->CollectCallback = [&] { ++collected; };
    record->SkipCallback = [&] { ++skipped; };
    Quorvin::ScreensManager* screens = Quorvin::ScreensManager::Instance();
    // The shipped screens list names the popup, so the finish flow can open it by its class.
    auto* popup = screens->ShowPopup<ProgressSkinScreen>(record);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(screens->ShowedPopups().size(), 1u);
    EXPECT_NE(popup, popupTemplate->GetComponent<ProgressSkinScreen>());
    run.app.RunFrames(30);

    auto* combo = dynamic_cast<CharactersComboSkinController*>(popup->_characterSkinControllers.at(0).Get());
    ASSERT_NE(combo, nullptr);
    const auto& slots = combo->MeshRendererSkinController()->SkinContainers();
    auto chest = std::find_if(slots.begin(), slots.end(), [](const auto& c) { return c.SkinType == SkinType::Chest; });
    ASSERT_NE(chest, slots.end());
    EXPECT_EQ(chest->Renderer->SharedMaterial()->Name(), "Red");
    EXPECT_EQ(combo->ObjectsSkinController()->SkinContainers().size(), 5u);
    EXPECT_EQ(popup->_newSkinText->GetText(), "New outfit!");

    if (render.Mode() == engine::RenderMode::Offscreen) {
        engine::Image shot;
        render.CaptureNextFrame([&](const engine::Image& img) { shot = img; });
        render.RequestScreenshot(test::OutputFile("skins-new-skin-popup.png"));
        run.app.Step();
        ASSERT_EQ(shot.Width(), 540);
        // Rows run bottom up. The get button (green, lower middle) is drawn, and the preview
        // shows the set's red chest in the middle of the picture.
        const glm::u8vec4 get = shot.Pixel(270, 480 - 470 / 2 - 20);
        EXPECT_GT(get.g, 150);
        EXPECT_LT(get.r, 120);
        int red = 0;
        for (int y = 400; y < 700; y += 4)
            for (int x = 150; x < 390; x += 4)
                if (const glm::u8vec4 p = shot.Pixel(x, y); p.r > 150 && p.g < 80 && p.b < 80) ++red;
        EXPECT_GT(red, 20);
    }

    popup->_skipButton->OnClick().Raise();
    EXPECT_EQ(skipped, 1);
    popup->_getButton->OnClick().Raise();  // inert once the popup is finishing
    EXPECT_EQ(collected, 0);
    run.app.RunFrames(10);
    EXPECT_EQ(completed, 0);  // after the invoke delay
    run.app.RunFrames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(screens->ShowedPopups().empty());
    engine::Time::SetTimeScale(1.0f);
}
