// Start-up time of the game, headless, against its goal of 0.3 s with the splash left out. Each
// run is a fresh process (this program started again with --one) that sets the game up as the
// executable does, on the real clock paced to 60 frames a second as a device would run it, and
// reports the seconds from the moment it was started to the main scene's last start-up step
// (GameManager's OnLoadedEvent), together with the splash sequence's own duration, which is taken
// off. Runs use a fresh data folder each (a first start). The table gives the median and the range
// over the runs, the part before the first frame, what follows the splash, and the figure over
// the goal.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceOptions.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/save/DataFolder.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/loading/CommonGameSplashScreen.h"
#include "game/core/loading/LoadingGameEntryPoint.h"
#include "game/core/startup/GameManager.h"

extern char** environ;

namespace {

constexpr double kGoalSeconds = 0.3;
constexpr double kGiveUpSeconds = 20.0;
constexpr int kFramesPerSecond = 60;

using Clock = std::chrono::steady_clock;

double SecondsSince(std::int64_t startNs) {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    return static_cast<double>(now - startNs) * 1e-9;
}

struct Run {
    bool ok = false;
    double total = 0.0;       // started to the last main-scene step
    double splash = 0.0;      // the splash sequence's duration
    double firstFrame = 0.0;  // started to the first frame (process start, types, GUID map, scene 0)
    double splashEnd = 0.0;   // started to the end of the frame in which the splash went away
    double Startup() const { return total - splash; }
};

// One start-up in this process, as app/main.cpp sets the game up headless, but on the real clock.
int RunOne(std::int64_t startedNs, const std::filesystem::path& dataDir) {
    engine::ApplicationConfig config;
    config.headless = true;
    config.realClock = true;
    engine::Application app(config);
    app.SetTargetFrameRate(kFramesPerSecond);
    engine::render::Install(app, engine::RenderMode::Headless);
    engine::DeviceOptions deviceOptions;
    deviceOptions.dataDir = dataDir;
    engine::DataFolder::Set(dataDir);
    engine::devices::Install(app, deviceOptions);
    engine::TweenSystem::Install(app);
    engine::AnimatorSystem::Install(app);
    engine::ParticleSystemManager::Install(app);
    engine::physics::Install(app);
    engine::ui::UISystem::Install(app);
    engine::devices::AttachAdOverlay(app);
    Quorvin::RegisterGameTypes();
    Quorvin::GuidMapper::Parse();

    double loadedAt = -1.0;
    // The main scene's GameManager starts before its steps do; its one-shot event then ends them.
    Quorvin::GameManager::OnStartEvent().Subscribe([&loadedAt, startedNs] {
        if (Quorvin::GameManager* manager = Quorvin::GameManager::Instance())
            manager->OnLoadedEvent.Subscribe([&loadedAt, startedNs] { loadedAt = SecondsSince(startedNs); });
    });
    if (engine::SceneLoader::SceneCountInBuildSettings() == 0 || !engine::SceneLoader::LoadScene(0)) {
        std::fprintf(stderr, "startup bench: no first scene\n");
        return 1;
    }
    double splash = 0.0;
    engine::Ref<GameLoading::CommonGameSplashScreen> splashScreen;
    if (engine::GameObject* entry = engine::GameObject::Find("LoadingGameEntryPoint"))
        if (auto* point = entry->GetComponent<GameLoading::LoadingGameEntryPoint>())
            splashScreen = point->_splashScreen.Get();
    if (splashScreen) splash = splashScreen->Duration();

    const double firstFrame = SecondsSince(startedNs);
    const auto budget = std::chrono::duration<double>(1.0 / kFramesPerSecond);
    double splashEnd = -1.0;  // the first frame that ends with the splash hidden
    while (loadedAt < 0.0 && SecondsSince(startedNs) < kGiveUpSeconds) {
        const auto start = Clock::now();
        app.Step();
        if (splashEnd < 0.0 && (!splashScreen || !splashScreen->IsActive()))
            splashEnd = SecondsSince(startedNs);
        const auto spent = Clock::now() - start;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    app.Pause(true);
    app.Quit();
    if (loadedAt < 0.0) {
        std::fprintf(stderr, "startup bench: the main scene did not finish loading\n");
        return 1;
    }
    std::printf("run %.6f %.6f %.6f %.6f\n", loadedAt, splash, firstFrame,
                splashEnd < 0.0 ? loadedAt : splashEnd);
    return 0;
}

// Starts this program again with --one and reads its one line.
Run Spawn(const std::string& self, bool quiet) {
    Run run;
    char folderTemplate[] = "/tmp/qb-startup-bench-XXXXXX";
    if (!mkdtemp(folderTemplate)) return run;
    const std::filesystem::path dataDir = folderTemplate;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    std::string started = "--started=" + std::to_string(now);
    std::string data = "--data=" + dataDir.string();
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>("--one"), started.data(),
                               data.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 1;
    if (spawned == 0) waitpid(pid, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    const std::size_t at = text.rfind("run ");
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return run;
    run.ok = std::sscanf(text.c_str() + at, "run %lf %lf %lf %lf", &run.total, &run.splash, &run.firstFrame,
                         &run.splashEnd) == 4;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t started = -1;
    std::filesystem::path dataDir;
    bool one = false, verbose = false;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--one") == 0)
            one = true;
        else if (std::strncmp(argv[i], "--started=", 10) == 0)
            started = std::atoll(argv[i] + 10);
        else if (std::strncmp(argv[i], "--data=", 7) == 0)
            dataDir = argv[i] + 7;
        else if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
    }
    if (one) {
        if (started < 0 || dataDir.empty()) return 2;
        return RunOne(started, dataDir);
    }

    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) return 1;
    std::vector<double> startup, total, splash, firstFrame, afterSplash;
    for (int r = 0; r < runs; ++r) {
        const Run run = Spawn(self, !verbose);
        if (!run.ok) {
            std::printf("run %d failed (--verbose shows its log)\n", r + 1);
            return 1;
        }
        startup.push_back(run.Startup());
        total.push_back(run.total);
        splash.push_back(run.splash);
        firstFrame.push_back(run.firstFrame);
        afterSplash.push_back(run.total - run.splashEnd);
    }
    const double median = Median(startup);
    std::printf(
        "start-up, headless at 60 frames/s, fresh process and data folder, %d runs: from the start to the\n"
        "main scene's last start-up step, less the splash sequence's own duration\n",
        runs);
    // The splash runs on real time from the clock's start, so the set-up before the first frame
    // is spent inside its timeline; "after splash" is what follows the frame it went away in.
    std::printf("%10s %10s %10s | %10s %12s %14s | %8s %8s\n", "median s", "min s", "max s", "splash s",
                "1st frame s", "after splash s", "goal s", "/goal");
    std::printf("%10.3f %10.3f %10.3f | %10.3f %12.3f %14.3f | %8.2f %8.2f\n", median,
                *std::min_element(startup.begin(), startup.end()),
                *std::max_element(startup.begin(), startup.end()), Median(splash), Median(firstFrame),
                Median(afterSplash), kGoalSeconds, median / kGoalSeconds);
    std::printf("goal: start-up without the splash <= %.2f s %s\n", kGoalSeconds,
                median <= kGoalSeconds ? "met" : "NOT met");
    return 0;
}
