// quorvin-brawl: the game's executable. Windowed by default; --headless runs without window or
// sound on the manual clock (tests, the bot, benchmarks).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceOptions.h"
#include "engine/device/DeviceServices.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/save/DataFolder.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/ui/sample/SampleScreens.h"

namespace {
struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    // A sample instead of the stock screen: "screens" walks through the sample pages.
    std::string demo;
};

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Options read by the engine's device services (see DeviceOptions.h); the app only lets them pass.
bool IsDeviceOption(const std::string& a, bool& takesValue) {
    static const char* const withValue[] = {"--platform",    "--lang",      "--deeplink",
                                            "--data-dir",    "--safe-area", "--memory-mb",
                                            "--ads-country", "--ads-order", "--ads-close-after"};
    static const char* const flags[] = {"--offline", "--ads-fail-loads", "--ads-fail-shows"};
    for (const char* f : withValue)
        if (a == f) return takesValue = true;
    for (const char* f : flags)
        if (a == f) {
            takesValue = false;
            return true;
        }
    return false;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool takesValue = false;
        if (IsDeviceOption(a, takesValue)) {
            if (takesValue && ++i >= argc) {
                engine::Log::Error(a + " needs a value");
                return false;
            }
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            if (!ParseInt(argv[++i], o.frames)) {
                engine::Log::Error("--frames takes a whole number");
                return false;
            }
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--demo" && i + 1 < argc) {
            o.demo = argv[++i];
            if (o.demo != "screens") {
                engine::Log::Error("--demo knows: screens");
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            std::printf(
                "usage: quorvin-brawl [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR]\n"
                "                     [--platform android|ios] [--lang CODE] [--deeplink KEY] [--offline]\n"
                "                     [--demo screens]\n");
            std::exit(0);
        } else {
            engine::Log::Error("unknown option: " + a);
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    engine::ApplicationConfig config;
    config.headless = options.headless;
    config.realClock = !options.headless;
    engine::Application app(config);
    engine::Application::InstallSignalHandlers();
    app.SetTargetFrameRate(60);
    // Headless draws nothing, unless a screenshot is wanted: then it draws offscreen.
    const engine::RenderMode mode = !options.headless            ? engine::RenderMode::Windowed
                                    : options.screenshot.empty() ? engine::RenderMode::Headless
                                                                 : engine::RenderMode::Offscreen;
    engine::RenderSystem& render = engine::render::Install(app, mode);
    const engine::DeviceOptions deviceOptions = engine::DeviceOptions::FromArgs(argc, argv);
    // Saves and preferences live in the same data folder.
    if (!deviceOptions.dataDir.empty()) engine::DataFolder::Set(deviceOptions.dataDir);
    engine::devices::Install(app, deviceOptions);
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
    if (engine::SceneLoader::SceneCountInBuildSettings() > 0) engine::SceneLoader::LoadScene(0);
    // Until the game brings its own scenes, the stock scene shows that drawing works.
    engine::render::BuildTestScene();
    if (options.demo == "screens")
        engine::GameObject::Create("SampleScreensFlow")->AddComponent<Quorvin::SampleScreensFlow>();
    else
        engine::ui::BuildTestScreen();
    const bool shot = !options.screenshot.empty();
    if (shot) {
        // The picture is of the last frame (at least one frame runs).
        app.RunFrames(std::max(options.frames, 1) - 1);
        render.RequestScreenshot(options.screenshot);
        app.RunFrames(1);
    } else if (options.frames >= 0) {
        app.RunFrames(options.frames);
    } else {
        app.Run();
    }
    // The desktop tells the game it goes to the background before it quits, so state is saved.
    if (!app.IsQuitting()) {
        app.Pause(true);
        app.Quit();
    }
    return shot && !render.LastScreenshotWritten() ? 1 : 0;
}
