#pragma once
// What the command line says about the device and the SDK stand-ins. The app parses its own
// options and hands the whole argument list here too; arguments that are not ours are ignored.
//   --headless                no window, no sound device, ads end by themselves
//   --platform android|ios    the phone platform the game behaves as (default android)
//   --lang CODE|NAME          the system language ("ru", "pt_BR", "Russian")
//   --deeplink KEY            a deep link the app was "opened" with (repeatable)
//   --data-dir DIR            the player's data folder (analytics are written there)
//   --offline                 the network reads as not reachable
//   --safe-area L,T,R,B       screen insets in pixels
//   --memory-mb N             the system memory to report (whole MB, 1 to MaxMemoryMB)
//   --ads-fail-loads, --ads-fail-shows, --ads-country CC,
//   --ads-order standard|reward-after-hidden|revenue-first, --ads-close-after SECONDS
// A bad value is a warning and the default stays.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/SafeArea.h"
#include "engine/device/SystemInfo.h"
#include "engine/sdk/ads/AdMediationStandIn.h"

namespace engine {

struct DeviceOptions {
    bool headless = true;
    BuildPlatform platform = BuildPlatform::Android;
    std::string language;  // empty: from the environment
    std::vector<std::string> deepLinks;
    std::filesystem::path dataDir;  // empty: analytics kept in memory only
    bool offline = false;
    std::optional<SafeAreaInsets> safeArea;
    int memoryMB = 0;  // 0: read from the system
    AdMediationStandInSettings ads;
    bool adsCloseAfterSet = false;  // --ads-close-after was given

    static constexpr int MaxMemoryMB = 1 << 24;  // 16 TB

    static DeviceOptions FromArgs(const std::vector<std::string_view>& args);
    // True when `arg` is one of the options above; `takesValue` says whether the next argument
    // is its value.
    static bool IsOption(std::string_view arg, bool& takesValue);
    static DeviceOptions FromArgs(int argc, const char* const* argv);
};

}  // namespace engine
