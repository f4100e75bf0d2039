/*
 * Answers which phone platform and how much memory the game should assume, from one state shared
 * by the process. The setters write to it, and the memory size is read from the system only when
 * first needed without an override.
 */
#include "engine/device/SystemInfo.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {
struct State {
    BuildPlatform platform = BuildPlatform::Android;
    int memoryOverride = 0;
    int memoryRead = 0;  // 0 until read
};
// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
State& S() {
    static State state;
    return state;
}
}  // namespace

const char* ToString(BuildPlatform platform) {
    return platform == BuildPlatform::IOS ? "ios" : "android";
}

std::optional<BuildPlatform> ParseBuildPlatform(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "android") return BuildPlatform::Android;
    if (lower == "ios") return BuildPlatform::IOS;
    return std::nullopt;
}

BuildPlatform SystemInfo::Platform() {
    return S().platform;
}
void SystemInfo::SetPlatform(BuildPlatform platform) {
    S().platform = platform;
}

int SystemInfo::SystemMemorySize() {
    State& s = S();
    if (s.memoryOverride > 0) return s.memoryOverride;
    // The result is kept even when it is the fallback, so a failed read normally warns once and is
    // not repeated.
    if (s.memoryRead == 0) s.memoryRead = ReadSystemMemoryMB();
    return s.memoryRead;
}

void SystemInfo::SetSystemMemorySizeOverride(int megabytes) {
    S().memoryOverride = megabytes > 0 ? megabytes : 0;
}

int SystemInfo::ReadSystemMemoryMB(const std::filesystem::path& meminfo) {
    std::ifstream in(meminfo);
    std::string line;
    while (in && std::getline(in, line)) {
        // rfind with position 0 matches only at the start of the line.
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // Skips the nine characters of "MemTotal:". A line with 16384000 kB then gives 16384000 /
        // 1024 = 16000 MB.
        std::istringstream fields(line.substr(9));
        long long kilobytes = 0;
        std::string unit;
        if (fields >> kilobytes >> unit && kilobytes > 0 && unit == "kB") {
            return static_cast<int>(kilobytes / 1024);
        }
        // A MemTotal line that doesn't parse ends the search and leads to the fallback.
        break;
    }
    Log::Warningf("SystemInfo: no MemTotal in '{}'; assuming {} MB", meminfo.string(), kFallbackMemoryMB);
    return kFallbackMemoryMB;
}

}  // namespace engine
