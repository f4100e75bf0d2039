/*
 * Turns the argument list into a CommandLine in one pass from left to right. The argc/argv
 * overload only drops the program name and forwards to the other, which asks DeviceOptions about
 * each argument before trying its own names. Parsing stops at the first error with a message in
 * `error`; fields set by earlier arguments keep their values.
 */
#include "engine/runtime/CommandLine.h"

#include <charconv>

#include "engine/device/DeviceOptions.h"

namespace engine {

bool ParseWholeNumber(std::string_view text, long long min, long long max, long long& out) {
    if (text.empty() || text.front() == '+') return false;
    long long v = 0;
    // from_chars stops at the first character that is not part of the number, so "12x" leaves ptr
    // short of the end and fails, and a number too large for long long sets ec. `out` is written
    // only on success.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

bool CommandLine::Parse(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, out, error);
}

bool CommandLine::Parse(const std::vector<std::string_view>& args, CommandLine& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        bool takesValue = false;
        const bool needsValue = DeviceOptions::IsOption(a, takesValue)
                                    ? takesValue
                                    : a == "--frames" || a == "--screenshot" || a == "--demo" ||
                                          a == "--input-script" || a == "--screenshot-at";
        // This one check keeps every ++i below within the list. The value is taken as it stands,
        // so "--screenshot --headless" names a file "--headless".
        if (needsValue && i + 1 >= args.size()) {
            error = std::string(a) + " needs a value";
            return false;
        }
        if (DeviceOptions::IsOption(a, takesValue)) {
            // Steps over the value, which would otherwise be read as an option of its own and
            // rejected as unknown.
            if (takesValue) ++i;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            long long n = 0;
            const std::string_view v = args[++i];
            if (!ParseWholeNumber(v, 0, MaxFrames, n)) {
                error = "--frames takes a whole number from 0 to " + std::to_string(MaxFrames) + ", not '" +
                        std::string(v) + "'";
                return false;
            }
            // The cast loses nothing, as MaxFrames fits in a 32-bit int. A repeated --frames
            // replaces the earlier number, while --screenshot-at adds to a list.
            out.frames = static_cast<int>(n);
        } else if (a == "--screenshot") {
            out.screenshot = args[++i];
            if (out.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
        } else if (a == "--demo") {
            out.demo = args[++i];
            if (out.demo.empty()) {
                error = "--demo needs a name";
                return false;
            }
        } else if (a == "--input-script") {
            out.inputScript = args[++i];
            if (out.inputScript.empty()) {
                error = "--input-script needs a file name";
                return false;
            }
        } else if (a == "--screenshot-at") {
            const std::string_view v = args[++i];
            // Split at the first '=', so "30=a=b.png" means frame 30 and file "a=b.png". "30="
            // fails for want of a file, and "=a.png" because an empty frame is not a number.
            const std::size_t eq = v.find('=');
            long long n = 0;
            if (eq == std::string_view::npos || eq + 1 >= v.size() ||
                !ParseWholeNumber(v.substr(0, eq), 1, MaxFrames, n)) {
                error = "--screenshot-at takes FRAME=FILE with a frame from 1 to " +
                        std::to_string(MaxFrames) + ", not '" + std::string(v) + "'";
                return false;
            }
            out.screenshotsAt.push_back({static_cast<int>(n), std::string(v.substr(eq + 1))});
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still makes the call
            // fail.
            out.help = true;
        } else {
            error = "unknown option: " + std::string(a);
            return false;
        }
    }
    return true;
}

const char* CommandLine::Usage() {
    return "usage: quorvin-brawl [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR]\n"
           "                     [--platform android|ios] [--lang CODE] [--deeplink KEY] [--offline]\n"
           "                     [--demo screens|ads|voxels] [--input-script FILE] [--screenshot-at N=FILE]\n";
}

}  // namespace engine
