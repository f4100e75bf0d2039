// quorvin-brawl: the game's executable. Windowed by default; --headless runs without window or
// sound on the manual clock (tests, the bot, benchmarks).
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceOptions.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/InputScript.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CommandLine.h"
#include "engine/save/DataFolder.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/battle/sample/VoxelsDemoFlow.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/services/sample/AdsDemoFlow.h"
#include "game/ui/sample/SampleScreens.h"

namespace {
// The first scene of the build list that hands over to the main scene.
constexpr const char* kLoadingSceneName = "Loading";
}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine options;
    std::string error;
    if (!engine::CommandLine::Parse(argc, argv, options, error)) {
        engine::Log::Error(error);
        return 2;
    }
    if (options.help) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!options.demo.empty() && options.demo != "screens" && options.demo != "ads" && options.demo != "voxels") {
        engine::Log::Error("--demo knows: screens, ads, voxels");
        return 2;
    }
    engine::ApplicationConfig config;
    config.headless = options.headless;
    config.realClock = !options.headless;
    engine::Application app(config);
    engine::Application::InstallSignalHandlers();
    app.SetTargetFrameRate(60);
    // Headless draws nothing, unless a screenshot is wanted: then it draws offscreen.
    const bool wantsPictures = !options.screenshot.empty() || !options.screenshotsAt.empty();
    const engine::RenderMode mode = !options.headless ? engine::RenderMode::Windowed
                                    : !wantsPictures  ? engine::RenderMode::Headless
                                                      : engine::RenderMode::Offscreen;
    engine::RenderSystem& render = engine::render::Install(app, mode);
    const engine::DeviceOptions deviceOptions = engine::DeviceOptions::FromArgs(argc, argv);
    // Saves and preferences live in the same data folder.
    if (!deviceOptions.dataDir.empty()) engine::DataFolder::Set(deviceOptions.dataDir);
    engine::devices::Install(app, deviceOptions);
    // Scripted touches go in after the input step reads the window, as a player's would.
    if (!options.inputScript.empty())
        engine::InputScript::Install(app, engine::InputScript::Load(options.inputScript));
    // Animation-step systems in a fixed order: tweens, then animators, then particles.
    engine::TweenSystem::Install(app);
    engine::AnimatorSystem::Install(app);
    engine::ParticleSystemManager::Install(app);
    engine::physics::Install(app);
    // The UI reads input after the input step and draws over the scene through the renderer.
    engine::ui::UISystem::Install(app);
    // Ads are drawn when there is a picture, and the player closes them; plain headless runs end
    // them by script.
    engine::devices::AttachAdOverlay(app);
    // The game's first scene (build index 0); its entry point starts loading on its first frame.
    Quorvin::RegisterGameTypes();
    Quorvin::GuidMapper::Parse();
    engine::Scene* first = nullptr;
    // The voxel walk needs no menu: it opens a battle level on its own.
    if (engine::SceneLoader::SceneCountInBuildSettings() > 0 && options.demo != "voxels")
        first = engine::SceneLoader::LoadScene(0);
    // The main scene brings up the game's menu. The sample pages (--demo screens) walk through
    // themselves over the stock scene instead, once the loading scene has gone; without a scene
    // list the stock scene and screen show that drawing works.
    const std::string demo = options.demo;
    auto buildStock = [demo] {
        if (demo == "voxels") {
            engine::GameObject::Create("VoxelsDemoFlow")->AddComponent<Quorvin::VoxelsDemoFlow>();
            return;
        }
        engine::render::BuildTestScene();
        if (demo == "screens")
            engine::GameObject::Create("SampleScreensFlow")->AddComponent<Quorvin::SampleScreensFlow>();
        else
            engine::ui::BuildTestScreen();
        if (demo == "ads") engine::GameObject::Create("AdsDemoFlow")->AddComponent<Quorvin::AdsDemoFlow>();
    };
    if (first && first->Name() == kLoadingSceneName) {
        if (!demo.empty())
            app.Scenes().SceneUnloaded.Subscribe([buildStock](engine::Scene* scene) {
                if (scene && scene->Name() == kLoadingSceneName) buildStock();
            });
    } else {
        buildStock();
    }
    // Pictures of chosen frames, then of the last one; each is taken when its frame renders.
    std::vector<engine::CommandLine::FrameShot> shots = options.screenshotsAt;
    std::stable_sort(shots.begin(), shots.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    const bool shot = !options.screenshot.empty();
    const int lastFrame = shot ? std::max(options.frames, 1) : options.frames;
    int ran = 0;
    bool shotsWritten = true;
    for (const auto& s : shots) {
        if (lastFrame >= 0 && s.frame > lastFrame) break;
        app.RunFrames(std::max(s.frame - 1 - ran, 0));
        render.RequestScreenshot(s.file);
        app.RunFrames(1);
        ran = std::max(ran + 1, s.frame);
        shotsWritten = shotsWritten && render.LastScreenshotWritten();
        if (app.IsQuitting()) break;
    }
    if (shot) {
        // The picture is of the last frame (at least one frame runs).
        app.RunFrames(std::max(lastFrame - 1 - ran, 0));
        render.RequestScreenshot(options.screenshot);
        app.RunFrames(1);
        shotsWritten = shotsWritten && render.LastScreenshotWritten();
    } else if (lastFrame >= 0) {
        app.RunFrames(std::max(lastFrame - ran, 0));
    } else {
        app.Run();
    }
    // The desktop tells the game it goes to the background before it quits, so state is saved.
    if (!app.IsQuitting()) {
        app.Pause(true);
        app.Quit();
    }
    return shotsWritten ? 0 : 1;
}
