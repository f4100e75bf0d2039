/*
 * Pins down the exact text that number and message formatting produce. Single numbers go through a
 * pattern such as N2, while Format fills numbered items in a message and applies the same kind of
 * pattern to each. Bad input is never fatal: it logs a warning and still returns text, which the
 * tests see through a log capture. The last tests switch the locale around the calls to show that
 * it has no effect on the output.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include "support/ForeignLocale.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::Format;
using engine::FormatFloatDefault;
using engine::FormatNumber;

struct Point {
    int x, y;
};
template <>
struct fmt::formatter<Point> : fmt::formatter<std::string_view> {
    // Only the output is defined here; parsing of the format spec is inherited from the
    // string_view formatter.
    auto format(const Point& p, fmt::format_context& ctx) const {
        return fmt::format_to(ctx.out(), "({}, {})", p.x, p.y);
    }
};

namespace {

// Has no formatter of its own, so Format writes its number: Gold comes out as 3.
enum class Tier { Bronze = 1, Gold = 3 };

// A C++ locale that groups with '.' and uses ',' for the decimal point.
struct GermanPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, so a stream using this locale would write 1234567
    // as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

const NumberCase kNumberCases[] = {
    // Grouping and rounding halves away from zero.
    {1250, "N1", "1,250.0"},
    {1.25, "N1", "1.3"},
    {-1.25, "N1", "-1.3"},
    {-1234.5, "N0", "-1,235"},
    {1234.5, "N0", "1,235"},
    {0.5, "N0", "1"},
    {2.5, "N0", "3"},
    {999.5, "N0", "1,000"},
    {999999.996, "N2", "1,000,000.00"},
    {123, "N0", "123"},
    {1234, "N0", "1,234"},
    {123456, "N0", "123,456"},
    {1234567.891, "N2", "1,234,567.89"},
    {-1000000, "N0", "-1,000,000"},
    {0, "N2", "0.00"},
    {1234.5678, "N", "1,234.57"},  // default precision is 2
    // Values that are not exact halves in binary round by their true value.
    {2.675, "F2", "2.67"},  // 2.67499999...
    {1.005, "F2", "1.00"},  // 1.00499999...
    {0.125, "F2", "0.13"},  // exact half
    {0.375, "F2", "0.38"},
    // Fixed.
    {3.14159, "F0", "3"},
    {3.5, "F0", "4"},
    {-3.5, "F0", "-4"},
    {1234.5, "F1", "1234.5"},
    {0.000015, "F5", "0.00002"},
    {0.000005, "F5", "0.00001"},  // slightly above the half in binary
    {1.000005, "F5", "1.00001"},
    {12.3456789, "F5", "12.34568"},
    {7, "F3", "7.000"},
    {1e20, "F0", "100000000000000000000"},
    {-0.4, "F0", "0"},  // no "-0"
    {-0.004, "N2", "0.00"},
    // Integers padded.
    {5, "D2", "05"},
    {-5, "D3", "-005"},
    {1234, "D2", "1234"},
    // Percent: the decimal point moves before rounding.
    {0.5, "P0", "50%"},
    {0.125, "P0", "13%"},
    {0.005, "P0", "1%"},
    {12.345, "P0", "1,235%"},
    {0.1234, "P1", "12.3%"},
    {-0.25, "P0", "-25%"},
    // Hex and general.
    {255, "X2", "FF"},
    {255, "x4", "00ff"},
    {0.1, "G", "0.1"},
    {1e15, "", "1E+15"},
    {123456789012345, "", "123456789012345"},
};

TEST(FormatNumber, StandardFormatsRoundHalvesAwayFromZeroAndGroupThousands) {
    for (const NumberCase& c : kNumberCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
    }
}

TEST(FormatNumber, NonFiniteValuesHaveNames) {
    // The pattern plays no part here; names stand in for digits whatever precision is asked for.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "N2"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "F0"), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "N0"), "-Infinity");
}

TEST(FormatNumber, BadSpecWarnsAndGivesDefaultText) {
    engine::LogCapture log;
    // An unknown letter, a fraction given to D and a three-digit precision each fall back to the
    // default text, with one warning per call.
    EXPECT_EQ(FormatNumber(1.5, "Q2"), "1.5");
    EXPECT_EQ(FormatNumber(1.5, "D2"), "1.5");  // D needs a whole number
    EXPECT_EQ(FormatNumber(1.5, "N123"), "1.5");
    EXPECT_EQ(log.Count("FormatNumber"), 3);
}

TEST(FormatNumber, IntegersStayExactOverTheirWholeRange) {
    // The magnitude of the smallest 64-bit value does not fit in a signed 64-bit integer, so
    // simply negating it before writing digits would overflow.
    EXPECT_EQ(engine::FormatInteger(std::numeric_limits<std::int64_t>::min(), "N0"),
              "-9,223,372,036,854,775,808");
    // This is 2^53 + 1, which a double cannot hold; a detour through double would end in 992.
    EXPECT_EQ(engine::FormatInteger(9007199254740993, "N0"), "9,007,199,254,740,993");
    // A small negative number is written as 32-bit two's complement, eight digits rather than
    // sixteen.
    EXPECT_EQ(engine::FormatInteger(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(engine::FormatInteger(42, "F2"), "42.00");
    EXPECT_EQ(engine::FormatInteger(3, "P0"), "300%");
}

TEST(FormatFloatDefault, ShortestRoundTripText) {
    // Size alone does not pick the exponent form: 1e7 has one significant digit and becomes 1E+07,
    // while the larger 16777216 needs all eight digits and is written plainly. Negative zero loses
    // its sign.
    const std::vector<std::pair<float, const char*>> cases = {
        {1.0f, "1"},
        {0.5f, "0.5"},
        {1.25f, "1.25"},
        {0.1f, "0.1"},
        {-2.75f, "-2.75"},
        {100.0f, "100"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.5e-10f, "1.5E-10"},
        {0.3f, "0.3"},
        {2.0f / 3.0f, "0.6666667"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatFloatDefault(value), expected) << expected;
    // Doubles need up to 17 digits to read back as the same value, so the rounding error of this
    // sum stays visible.
    EXPECT_EQ(engine::FormatDoubleDefault(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(engine::FormatDoubleDefault(2.0 / 3.0), "0.6666666666666666");
}

TEST(Format, PositionalItemsWithFormatsAndAlignment) {
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    // Items may come in any order and be used more than once.
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b");
    EXPECT_EQ(Format("Weight:{1}", "x", 1.25f), "Weight:1.25");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0:N0} coins", 1234567), "1,234,567 coins");
    EXPECT_EQ(Format("{0:F1}s", 2.25f), "2.3s");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(Format("{0:P0}", 0.75f), "75%");
    // A positive width pads on the left and a negative one on the right. Width comes before the
    // pattern, and padding is applied to the formatted text: 1.25 becomes 1.3, then gets three
    // spaces to fill six places.
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(Format("[{0,6:N1}]", 1.25), "[   1.3]");
    // Doubled braces stand for literal ones, so the inner {0} is still an item.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{0} {1}", true, 'c'), "True c");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0:N2}", std::string_view("text")), "text");  // text ignores number formats
    // An unsigned char is written as a number, while the plain char above is written as a
    // character.
    EXPECT_EQ(Format("{0}", static_cast<unsigned char>(200)), "200");
    // This value is beyond the signed 64-bit range, so it must not pass through a signed integer.
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

TEST(Format, OtherArgumentTypes) {
    EXPECT_EQ(Format("{0} at {1}", Tier::Gold, Point{2, -3}), "3 at (2, -3)");
    const char* none = nullptr;
    // A null C string formats as empty text.
    EXPECT_EQ(Format("[{0}]", none), "[]");
    // Arguments can also be collected at run time; FormatArgs takes the list and follows the same
    // item rules.
    const std::vector<engine::FormatArg> stored = {std::string("Ann"), 7};
    EXPECT_EQ(engine::FormatArgs("{0} won {1:D2} rounds", stored), "Ann won 07 rounds");
}

TEST(Format, MalformedFormatsWarnAndComeBackUnchanged) {
    // There is one argument, 1.5, so {1} is out of range and D2 fails because the value is not
    // whole. Unlike FormatNumber, which falls back to the number's default text, Format gives back
    // the whole format string.
    const std::vector<std::string> bad = {
        "{0", "{1}", "{x}", "a}b", "{0:Q}", "{0,}", "{0:D2}", "{}", "{-1}",
    };
    for (const std::string& text : bad) {
        // A new capture for each text keeps one warning from satisfying the check for the next.
        engine::LogCapture log;
        EXPECT_EQ(Format(text, 1.5), text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Format")) << text;
    }
}

TEST(Format, OutputIgnoresTheGlobalCppLocale) {
    // The locale object owns the facet and deletes it, so the bare new needs no matching delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
    const std::string text = Format("{0:N1} {1} {2:F2} {3}", 1234.5, 0.25f, 2.5, 1234567);
    // Restored before the check, so a failing comparison prints its message under the normal
    // locale.
    std::locale::global(previous);
    EXPECT_EQ(text, "1,234.5 0.25 2.50 1234567");
}

TEST(Format, OutputIgnoresTheLocale) {
    std::string grouped, fixed;
    {
        // A comma-decimal locale for C++ streams always, and for C when one is installed.
        test::ForeignLocale foreign;
        // The strings are made while the foreign locale is active and compared after it has gone
        // out of scope.
        grouped = FormatNumber(1234.5, "N1");
        fixed = Format("{0:F2} {1}", 0.5, 0.25f);
    }
    EXPECT_EQ(grouped, "1,234.5");
    EXPECT_EQ(fixed, "0.50 0.25");
}

}  // namespace
