#pragma once
// Facts about the device the game adapts to: the phone platform it is built for (chosen with
// `--platform android|ios` on the desktop, default android) and the system memory in megabytes
// (from /proc/meminfo; settable for tests and tier checks).
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

enum class BuildPlatform { Android, IOS };

const char* ToString(BuildPlatform platform);  // "android", "ios"
// "android" or "ios", any case; nothing for anything else.
std::optional<BuildPlatform> ParseBuildPlatform(std::string_view text);

class SystemInfo {
public:
    static BuildPlatform Platform();
    static void SetPlatform(BuildPlatform platform);

    // Megabytes of system memory: the override when set, else read once from /proc/meminfo.
    static int SystemMemorySize();
    // A value <= 0 clears the override.
    static void SetSystemMemorySizeOverride(int megabytes);

    // Reads MemTotal from a meminfo-style file. An unreadable file is a warning and
    // kFallbackMemoryMB.
    static int ReadSystemMemoryMB(const std::filesystem::path& meminfo = "/proc/meminfo");
    static constexpr int kFallbackMemoryMB = 4096;
};

}  // namespace engine
