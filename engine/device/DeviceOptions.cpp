/*
 * Turns the command line into a DeviceOptions value. The argc/argv form of FromArgs wraps the
 * arguments in views and hands them to the vector form, which makes one pass from left to right,
 * splits off an inline value and matches the name against a chain of comparisons. A value that
 * can't be used is logged and leaves its field as it was, and the pass goes on. IsOption answers
 * from its own lists of names, separate from that chain.
 */
#include "engine/device/DeviceOptions.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/runtime/CommandLine.h"

namespace engine {
namespace {

// Accepts text only when strtod consumes all of it, so "2.5" gives 2.5 while "2.5s" gives nothing.
// The copy into a string supplies the terminating null that strtod needs and a string_view does
// not promise.
std::optional<double> ParseNumber(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The empty test is needed because strtod on "" stops at the start, which is also the end, and
    // would pass as 0. strtod also reads "inf" and "nan", hence the isfinite test.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// Compares the whole argument with each name, and writes takesValue only when it returns true. An
// option added to the chain in FromArgs needs its entry here too, in the list that fits whether it
// has a value.
bool DeviceOptions::IsOption(std::string_view arg, bool& takesValue) {
    static constexpr std::string_view withValue[] = {"--platform",    "--lang",      "--deeplink",
                                                     "--data-dir",    "--safe-area", "--memory-mb",
                                                     "--ads-country", "--ads-order", "--ads-close-after"};
    static constexpr std::string_view flags[] = {"--offline", "--ads-fail-loads", "--ads-fail-shows"};
    for (std::string_view f : withValue)
        if (arg == f) return takesValue = true;
    for (std::string_view f : flags)
        if (arg == f) {
            takesValue = false;
            return true;
        }
    return false;
}

// Skips argv[0], the program name. The views point into argv and are needed only during the call,
// as the options keep their own copies of the text.
DeviceOptions DeviceOptions::FromArgs(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return FromArgs(args);
}

DeviceOptions DeviceOptions::FromArgs(const std::vector<std::string_view>& args) {
    DeviceOptions o;
    // The struct defaults to headless, so options built in code open no window, while a command
    // line gets one unless it says --headless.
    o.headless = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view inlineValue;
        bool hasInline = false;
        // Only the first '=' splits, so "--deeplink=a=b" becomes the name "--deeplink" and the
        // value "a=b". Arguments without the leading dashes are left whole.
        if (const auto eq = arg.find('='); arg.substr(0, 2) == "--" && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // The value of an option: "--x=v" or the next argument.
        auto value = [&](std::string_view& out) {
            if (hasInline) {
                out = inlineValue;
                return true;
            }
            // Taking the next argument moves the outer index, so the loop does not read the value
            // again as an option: for "--lang ru" at index 0, i becomes 1 and the loop goes on at
            // 2. The argument is taken as it stands, even if it begins with dashes.
            if (i + 1 < args.size()) {
                out = args[++i];
                return true;
            }
            Log::Warningf("Options: {} needs a value", arg);
            return false;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--ads-fail-loads") {
            o.ads.failLoads = true;
        } else if (arg == "--ads-fail-shows") {
            o.ads.failShows = true;
        } else if (arg == "--platform") {
            if (!value(v)) continue;
            if (auto p = ParseBuildPlatform(v))
                o.platform = *p;
            else
                Log::Warningf("Options: --platform '{}' is not android or ios; using android", v);
        } else if (arg == "--lang") {
            if (value(v)) o.language = v;
        } else if (arg == "--deeplink") {
            // Each use adds a link, whereas a repeated single-value option overwrites the earlier
            // value. An empty key is dropped without a warning.
            if (value(v) && !v.empty()) o.deepLinks.emplace_back(v);
        } else if (arg == "--data-dir") {
            if (value(v)) o.dataDir = std::string(v);
        } else if (arg == "--safe-area") {
            if (!value(v)) continue;
            if (auto insets = SafeArea::Parse(v))
                o.safeArea = insets;
            else
                Log::Warningf("Options: --safe-area '{}' is not L,T,R,B in pixels; ignored", v);
        } else if (arg == "--memory-mb") {
            if (!value(v)) continue;
            // The upper bound, 16777216, fits easily in an int, so the cast from long long loses
            // nothing within the accepted range.
            if (long long n = 0; ParseWholeNumber(v, 1, MaxMemoryMB, n))
                o.memoryMB = static_cast<int>(n);
            else
                Log::Warningf("Options: --memory-mb '{}' is not a whole number from 1 to {}; ignored", v,
                              MaxMemoryMB);
        } else if (arg == "--ads-country") {
            if (!value(v)) continue;
            if (v.size() == 2)
                o.ads.countryCode = std::string(v);
            else
                Log::Warningf("Options: --ads-country '{}' is not a two-letter code; ignored", v);
        } else if (arg == "--ads-order") {
            if (!value(v)) continue;
            if (v == "standard")
                o.ads.order = AdNotificationOrder::Standard;
            else if (v == "reward-after-hidden")
                o.ads.order = AdNotificationOrder::RewardAfterHidden;
            else if (v == "revenue-first")
                o.ads.order = AdNotificationOrder::RevenueBeforeDisplayed;
            else
                Log::Warningf("Options: --ads-order '{}' is unknown; using standard", v);
        } else if (arg == "--ads-close-after") {
            if (!value(v)) continue;
            // Zero is accepted and negative numbers go to the warning.
            if (auto n = ParseNumber(v); n && *n >= 0) {
                o.ads.autoCloseSeconds = *n;
                // Records that the player of the command line chose the value, which the number
                // alone can't show. devices::Install and AttachAdOverlay both read this flag
                // before they decide on autoCloseSeconds.
                o.adsCloseAfterSet = true;
            } else {
                Log::Warningf("Options: --ads-close-after '{}' is not a number of seconds; ignored", v);
            }
        }
    }
    return o;
}

}  // namespace engine
