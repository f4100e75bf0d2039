#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/ForeignLocale.h"

#include "game/core/utils/StringUtils.h"

using Quorvin::StringUtils;

TEST(StringUtils, ToSnakeCase) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"FinishWinScreen", "finish_win_screen"},
        {"ABCTest", "abc_test"},
        {"Level2Screen", "level2_screen"},
        {"_Leading", "_leading"},
        {"already_snake", "already_snake"},
        {"HTML", "html"},
        {"A", "a"},
        {"X2Y", "x_2_y"},
        {"", ""},
        {"Win Screen!", "win_screen"},
        {"ABCtest", "ab_ctest"},
        {"IDs", "i_ds"},
        {"AB1", "a_b_1"},
        {"ABC_Def", "a_b_c_def"},
        {"a1b2", "a1_b2"},
        {"GetHTTPResponse", "get_http_response"},
        {"HTTP2Server", "h_t_t_p_2_server"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::ToSnakeCase(c.text), c.expected) << c.text;
}

TEST(StringUtils, BigNumberToString) {
    const struct {
        float value;
        float start;
        const char* expected;
    } cases[] = {
        {999, 1000, "999"},
        {1500, 1000, "1.5K"},
        {1234567, 1000, "1.23M"},
        {12345, 1000, "12.3K"},
        {1250, 1000, "1.3K"},  // halves away from zero
        {9999, 10000, "9,999"},
        {10000, 10000, "10.0K"},
        {999.6f, 1000, "1,000"},
        {2.5e9f, 1000, "2.50B"},
        {1e30f, 1000, "1.00G"},  // ten divisions; the suffix table clamps at "G"
        {-5000, 1000, "-5,000"},
        {5, 0, "5"},
        // Halves are judged on the decimal value a person reads, not on the float's binary value.
        {1050, 1000, "1.1K"},
        {1150, 1000, "1.2K"},
        {2050, 1000, "2.1K"},
        {1005000, 1000, "1.01M"},
        {1235000, 1000, "1.24M"},
        {1049, 1000, "1.0K"},
        {999950, 1000, "1,000.0K"},   // the carry keeps the suffix, as dividing first does
        {1004999.9f, 1000, "1.01M"},  // read to 7 significant digits: 1,005,000
        {2.5f, 0, "3"},
        {0.5f, 0, "1"},
        {1.25e10f, 1000, "12.50B"},
        // Values that are not finite are written as they are, without dividing.
        {std::numeric_limits<float>::infinity(), 1000, "\u221e"},
        {-std::numeric_limits<float>::infinity(), 1000, "-\u221e"},
        {-std::numeric_limits<float>::infinity(), -1e30f, "-\u221e"},
        {std::numeric_limits<float>::quiet_NaN(), 1000, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::BigNumberToString(c.value, c.start), c.expected)
            << c.value << " from " << c.start;
    EXPECT_EQ(StringUtils::BigNumberToString(1500, 1000), "1.5K");
}

TEST(StringUtils, BigNumberTextIgnoresTheProcessLocale) {
    test::ForeignLocale foreign;
    EXPECT_EQ(StringUtils::BigNumberToString(1234567.0f, 1000.0f), "1.23M");
    EXPECT_EQ(StringUtils::BigNumberToString(9999.0f, 10000.0f), "9,999");
}

TEST(StringUtils, StrikeThroughOverlaysEveryCharacter) {
    EXPECT_EQ(StringUtils::StrikeThrough("ab"), "a\u0336b\u0336");
    EXPECT_EQ(StringUtils::StrikeThrough("\u00e9"), "\u00e9\u0336");  // one character of two bytes
    EXPECT_EQ(StringUtils::StrikeThrough(""), "");
}
