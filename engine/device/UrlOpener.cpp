#include "engine/device/UrlOpener.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/device/detail/SpawnProcess.h"

namespace engine {
namespace {

// The characters of a URL (RFC 3986: unreserved, reserved and '%') apart from '$' and the single
// quote. The address reaches the opener as one argument, never through a shell, so '&', ';' and
// the like are harmless; '$' and quotes are refused as well, in case a script passes the address on
// carelessly.
bool IsUrlCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!&()*+,;=%").find(c) != std::string_view::npos;
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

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
    for (std::size_t i = 0; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c < 0x20 || c == 0x7f) return refuse("the address holds a control character");
        if (c == ' ') return refuse("the address holds a space");
        if (c >= 0x80) return refuse("the address holds a non-ASCII byte (percent-encode it)");
        if (!IsUrlCharacter(url[i]))
            return refuse(fmt::format("the address holds the character '{}'", static_cast<char>(c)));
        if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
            return refuse("the address holds a percent sign that starts no %XX escape");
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
