/*
 * Feeds argument lists to CommandLine::Parse and DeviceOptions::FromArgs and checks the values,
 * messages and warnings that come out. The two treat bad input differently: Parse returns false
 * with a message, while FromArgs keeps going, logs a warning and leaves the number at 0.
 */
#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/device/DeviceOptions.h"

using engine::CommandLine;

TEST(CommandLine, ReadsRunOptionsAndLetsDeviceOptionsPass) {
    CommandLine o;
    std::string error;
    // Parse must also accept --lang, --offline and --memory-mb, though none of them is read back
    // from it here.
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--lang", "ru", "--frames", "600", "--offline",
                                    "--screenshot", "a.png", "--memory-mb", "512"},
                                   o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.screenshot, "a.png");
    CommandLine edge;
    // Both ends of the allowed range, 0 and 100000000, are accepted, and when the option is
    // repeated the last value wins.
    ASSERT_TRUE(CommandLine::Parse({"--frames", "0", "--frames", "100000000"}, edge, error)) << error;
    EXPECT_EQ(edge.frames, 100000000);
    CommandLine scripted;
    ASSERT_TRUE(CommandLine::Parse(
        {"--input-script", "touches.txt", "--screenshot-at", "30=menu.png", "--screenshot-at", "900=a=b.png"},
        scripted, error))
        << error;
    EXPECT_EQ(scripted.inputScript, "touches.txt");
    // Unlike --frames, a repeated --screenshot-at adds an entry, in the order given.
    ASSERT_EQ(scripted.screenshotsAt.size(), 2u);
    EXPECT_EQ(scripted.screenshotsAt[0].frame, 30);
    EXPECT_EQ(scripted.screenshotsAt[0].file, "menu.png");
    EXPECT_EQ(scripted.screenshotsAt[1].frame, 900);
    // The split is at the first equals sign, so 900=a=b.png means frame 900 and a file name that
    // itself contains one.
    EXPECT_EQ(scripted.screenshotsAt[1].file, "a=b.png");
}

TEST(CommandLine, BadValuesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    // Frame counts must be plain digits with no sign, exponent or trailing space, and at most
    // 100000000. Screenshot frames start at 1, so 0=menu.png is refused although --frames 0 is
    // fine.
    const Case cases[] = {
        {{"--frames", ""}, "--frames takes a whole number"},
        {{"--frames", "99999999999"}, "--frames takes a whole number"},
        {{"--frames", "100000001"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", "+5"}, "--frames takes a whole number"},
        {{"--frames", "1e3"}, "--frames takes a whole number"},
        {{"--frames", "12 "}, "--frames takes a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--lang"}, "--lang needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--input-script", ""}, "--input-script needs a file name"},
        {{"--screenshot-at", "menu.png"}, "--screenshot-at takes FRAME=FILE"},
        {{"--screenshot-at", "0=menu.png"}, "--screenshot-at takes FRAME=FILE"},
        {{"--screenshot-at", "12="}, "--screenshot-at takes FRAME=FILE"},
        {{"--screenshot-at", "x=menu.png"}, "--screenshot-at takes FRAME=FILE"},
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--headless", "extra"}, "unknown option: extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CommandLine o;
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, o, error));
        // The expected text is only a fragment, so the full message may say more.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(DeviceOptions, NumbersOutOfRangeAreIgnoredWithAWarning) {
    for (const char* memory : {"1e300", "0", "-5", "2147483648", "16777217", "nan", "1.5", ""}) {
        SCOPED_TRACE(memory);
        // Made anew for each value and before the parse, so that a warning about an earlier value
        // cannot satisfy this check.
        engine::LogCapture log;
        const auto o = engine::DeviceOptions::FromArgs({"--memory-mb", memory});
        EXPECT_EQ(o.memoryMB, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "--memory-mb"));
    }
    // The largest accepted size; 16777217 in the list above is one too many.
    EXPECT_EQ(engine::DeviceOptions::FromArgs({"--memory-mb", "16777216"}).memoryMB, 16777216);
    // Seconds for ads may be large; they stay a finite double.
    engine::LogCapture log;
    // 1e300 still fits a double, while 1e400 overflows it and ends up as 0.0.
    EXPECT_EQ(engine::DeviceOptions::FromArgs({"--ads-close-after", "1e300"}).ads.autoCloseSeconds, 1e300);
    EXPECT_EQ(engine::DeviceOptions::FromArgs({"--ads-close-after", "1e400"}).ads.autoCloseSeconds, 0.0);
}
