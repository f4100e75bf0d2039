#pragma once
// Text helpers: snake case (ad placement names from class names), short big-number text for
// counters ("1.5K", "1.23M"; numbers in the "en-CA" style: ',' groups, '.' decimals, whatever
// the locale), and strike-through by combining overlay.
#include <array>
#include <string>
#include <string_view>

namespace Quorvin {

struct StringUtils {
    static constexpr std::string_view SnakeCaseSeparator = "_";
    static constexpr std::string_view LowDecimalFormat = "N0";
    static constexpr int BigNumberStep = 1000;
    static constexpr std::array<std::string_view, 10> ShortNotations = {"",  "K", "M", "B", "T",
                                                                        "Q", "E", "Z", "Y", "G"};

    // "FinishWinScreen" -> "finish_win_screen", "ABCTest" -> "abc_test", "Level2Screen" ->
    // "level2_screen"; characters outside the words are dropped, and a word that does not start
    // the text gets a "_" before it.
    static std::string ToSnakeCase(std::string_view text);

    // Below startValue: the value in "N0" with no suffix. Otherwise divided by 1000 until below
    // 1000 (k times): "N1" for k = 1, "N2" for k >= 2, then ShortNotations[k] (clamped).
    // Halves round away from zero on the decimal value as read (the float's shortest form, at
    // most 7 significant digits): 1050 gives "1.1K". Infinity and NaN give "∞", "-∞", "NaN".
    static std::string BigNumberToString(float value, float startValue);
    static std::string BigNumberToString(int value, int startValue);

    // Every character followed by U+0336 (combining long stroke overlay).
    static std::string StrikeThrough(std::string_view text);
};

}  // namespace Quorvin
