#pragma once
// Opens web and store links in the system's browser. Only http and https addresses are opened,
// and only when every character is one a URL may hold (so '&', ';', '(' and the like pass); '$',
// quotes, backticks, whitespace, control and non-ASCII bytes are refused. The opener (xdg-open)
// is started directly (posix_spawnp, no shell) with the address as its one argument.
// Anything else is refused with a log line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Starts a program given as argv (argv[0] is looked up on PATH); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // The default launcher spawns the program without a shell (see detail/SpawnProcess.h).
    explicit UrlOpener(Launcher launcher = {});

    // True when the address was handed to the opener.
    bool OpenURL(std::string_view url);

    // Whether `url` may be opened; `reason` says why not.
    static bool IsAllowed(std::string_view url, std::string* reason = nullptr);

    // Addresses handed to the opener, in order.
    const std::vector<std::string>& Opened() const { return opened_; }

    static constexpr const char* kOpenerProgram = "xdg-open";

private:
    Launcher launcher_;
    std::vector<std::string> opened_;
};

}  // namespace engine
