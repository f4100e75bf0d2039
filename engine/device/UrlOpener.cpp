#include "engine/device/UrlOpener.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/device/detail/SpawnProcess.h"

namespace engine {
namespace {

// Characters a POSIX shell (or a script that passes its argument on carelessly) could act on.
constexpr std::string_view kShellCharacters = ";|&$`\\<>(){}'\"!*^";

bool HasPrefixNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The address as it may be printed in a log line: control and non-ASCII bytes escaped.
std::string Printable(std::string_view url) {
    std::string out;
    for (unsigned char c : url.substr(0, 200)) {
        if (c < 0x20 || c >= 0x7f)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    if (url.size() > 200) out += "...";
    return out;
}

}  // namespace

UrlOpener::UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {
    if (!launcher_)
        launcher_ = [](const std::vector<std::string>& argv) { return detail::SpawnDetached(argv); };
}

bool UrlOpener::IsAllowed(std::string_view url, std::string* reason) {
    auto refuse = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    std::size_t rest = 0;
    if (HasPrefixNoCase(url, "https://"))
        rest = 8;
    else if (HasPrefixNoCase(url, "http://"))
        rest = 7;
    else
        return refuse("only http and https addresses are opened");
    if (url.size() == rest || url[rest] == '/' || url[rest] == '?' || url[rest] == '#')
        return refuse("the address has no host");
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return refuse("the address holds a control character");
        if (c == ' ') return refuse("the address holds a space");
        if (c >= 0x80) return refuse("the address holds a non-ASCII byte (percent-encode it)");
        if (kShellCharacters.find(static_cast<char>(c)) != std::string_view::npos)
            return refuse(fmt::format("the address holds the shell character '{}'", static_cast<char>(c)));
    }
    return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
    std::string reason;
    if (!IsAllowed(url, &reason)) {
        Log::Warningf("UrlOpener: refused '{}': {}", Printable(url), reason);
        return false;
    }
    const std::vector<std::string> argv = {kOpenerProgram, std::string(url)};
    if (!launcher_(argv)) {
        Log::Warningf("UrlOpener: could not start {} for '{}'", kOpenerProgram, url);
        return false;
    }
    Log::Infof("UrlOpener: opening '{}'", url);
    opened_.emplace_back(url);
    return true;
}

}  // namespace engine
