#pragma once
// The executable's own run options:
//   --headless          no window or sound, on the manual clock
//   --frames N          run N frames and quit (0 to MaxFrames)
//   --screenshot FILE   write a picture of the last frame
//   --demo NAME         a sample the executable offers instead of its usual start
//   --input-script FILE touches to play, frame by frame (engine/input/InputScript.h)
//   --screenshot-at N=FILE  also write a picture of frame N (repeatable)
//   --help, -h
// The device options (DeviceOptions::IsOption) pass through with their values, for
// DeviceOptions::FromArgs to read. Anything else, a missing value or a bad number is an error.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CommandLine {
    static constexpr long long MaxFrames = 100'000'000;

    bool headless = false;
    int frames = -1;  // -1: run until quit
    std::string screenshot;
    std::string demo;
    std::string inputScript;
    struct FrameShot {
        int frame = 0;
        std::string file;
    };
    std::vector<FrameShot> screenshotsAt;  // in the order given
    bool help = false;

    // False, with `error` saying why, when the arguments (without the program name) are not valid.
    static bool Parse(const std::vector<std::string_view>& args, CommandLine& out, std::string& error);
    static bool Parse(int argc, const char* const* argv, CommandLine& out, std::string& error);

    static const char* Usage();
};

// A whole decimal number from `min` to `max`, the entire text ("", "12x", "1e3", "-0x1" are not).
bool ParseWholeNumber(std::string_view text, long long min, long long max, long long& out);

}  // namespace engine
