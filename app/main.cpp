// quorvin-brawl: the game's executable. Windowed by default; --headless runs without window or
// sound on the manual clock (tests, the bot, benchmarks).
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace {
struct Options {
    bool headless = false;
    int frames = -1;
};

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            if (!ParseInt(argv[++i], o.frames)) {
                engine::Log::Error("--frames takes a whole number");
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            std::printf("usage: quorvin-brawl [--headless] [--frames N]\n");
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
    if (options.frames >= 0) app.RunFrames(options.frames);
    else app.Run();
    // The desktop tells the game it goes to the background before it quits, so state is saved.
    if (!app.IsQuitting()) {
        app.Pause(true);
        app.Quit();
    }
    return 0;
}
