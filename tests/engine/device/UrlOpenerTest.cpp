#include "engine/device/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/device/detail/SpawnProcess.h"

using engine::UrlOpener;

namespace {
struct RecordingLauncher {
    std::vector<std::vector<std::string>> calls;
    bool succeed = true;
    UrlOpener::Launcher Get() {
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return succeed;
        };
    }
};
}  // namespace

TEST(UrlOpener, PassesAnHttpsAddressAsOneArgumentToTheOpener) {
    RecordingLauncher launcher;
    UrlOpener opener(launcher.Get());
    engine::LogCapture log;
    const std::string url = "https://store.example.com/apps/details?id=com.example.game&hl=en&gl=US#top";
    ASSERT_TRUE(opener.OpenURL(url));
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{url}));

    ASSERT_TRUE(opener.OpenURL("HTTP://example.org/~user/page"));
    EXPECT_EQ(launcher.calls.back()[1], "HTTP://example.org/~user/page");
}

// Every character a URL may hold, apart from '$' and the single quote, is let through.
TEST(UrlOpener, AcceptsTheCharactersOfAValidUrl) {
    const char* urls[] = {
        "https://example.com/a-b.c_d~e",
        "https://user:pass@example.com:8443/path;params?q=1&r=2+3,4=5#frag",
        "http://[2001:db8::1]:8080/index.html",
        "https://example.com/list(1)*!",
        "https://example.com/caf%C3%A9?x=%2f%26",
        "https://example.com/?a=/b?c#d/e?f",
    };
    RecordingLauncher launcher;
    UrlOpener opener(launcher.Get());
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        std::string reason;
        EXPECT_TRUE(UrlOpener::IsAllowed(url, &reason)) << reason;
        EXPECT_TRUE(opener.OpenURL(url));
        EXPECT_EQ(launcher.calls.back(), (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST(UrlOpener, RefusesOtherSchemesAndShellOrControlCharacters) {
    struct Case {
        const char* url;
        const char* reason;
    };
    const Case cases[] = {
        {"file:///etc/passwd", "only http and https"},
        {"javascript:alert(1)", "only http and https"},
        {"JavaScript://example.com/%0Aalert(1)", "only http and https"},
        {"data:text/html,hi", "only http and https"},
        {"mailto:someone@example.com", "only http and https"},
        {"ftp://example.com/", "only http and https"},
        {"--help", "only http and https"},
        {"", "only http and https"},
        {"https://", "no host"},
        {"https:///etc/passwd", "no host"},
        {"https://example.com/;rm -rf ~", "space"},
        {"https://example.com/a\tb", "control character"},
        {"https://example.com/$(id)", "character '$'"},
        {"https://example.com/?a=${HOME}", "character '$'"},
        {"https://example.com/`id`", "character '`'"},
        {"https://example.com/a|b", "character '|'"},
        {"https://example.com/a>b", "character '>'"},
        {"https://example.com/a<b", "character '<'"},
        {"https://example.com/'q'", "character '''"},
        {"https://example.com/\"q\"", "character '\"'"},
        {"https://example.com/a\\b", "character '\\'"},
        {"https://example.com/{a}", "character '{'"},
        {"https://example.com/a^b", "character '^'"},
        {"https://example.com/a b", "space"},
        {"https://example.com/\nrm", "control character"},
        {"https://example.com/\x7f", "control character"},
        {"https://example.com/caf\xc3\xa9", "non-ASCII"},
        {"https://example.com/100%", "percent sign"},
        {"https://example.com/%zz", "percent sign"},
        {"https://example.com/%0", "percent sign"},
    };
    RecordingLauncher launcher;
    UrlOpener opener(launcher.Get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        std::string reason;
        EXPECT_FALSE(UrlOpener::IsAllowed(c.url, &reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_FALSE(opener.OpenURL(c.url));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UrlOpener: refused"));
    }
    EXPECT_TRUE(launcher.calls.empty());
    EXPECT_TRUE(opener.Opened().empty());
}

TEST(UrlOpener, ALauncherThatCannotStartIsAWarning) {
    RecordingLauncher launcher;
    launcher.succeed = false;
    UrlOpener opener(launcher.Get());
    engine::LogCapture log;
    EXPECT_FALSE(opener.OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not start xdg-open"));
    EXPECT_TRUE(opener.Opened().empty());
}

TEST(SpawnProcess, StartsProgramsFromPathWithoutAShell) {
    // With a shell, "true;false" would run; as a program name it does not exist.
    EXPECT_TRUE(engine::detail::SpawnDetached({"true", "https://example.com/?a=1"}));
    EXPECT_FALSE(engine::detail::SpawnDetached({"true;false"}));
    EXPECT_FALSE(engine::detail::SpawnDetached({"no-such-program-here-4711"}));
    EXPECT_FALSE(engine::detail::SpawnDetached({}));
}
