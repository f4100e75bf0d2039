#include "game/core/utils/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/base/Format.h"

namespace Quorvin {

namespace {
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Non-ASCII bytes count as word characters: they are parts of letters in UTF-8 names.
bool IsWord(char c) {
    return IsUpper(c) || IsLower(c) || IsDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Length of the word starting at `p`, or 0. The words are those of the pattern
//   [A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b) | [A-Z]?[a-z]+[0-9]* | [A-Z] | [0-9]+
// tried in that order, matched by hand (standard-library regex engines disagree on \b inside a
// lookahead).
std::size_t WordAt(std::string_view s, std::size_t p) {
    const std::size_t n = s.size();
    auto at = [&](std::size_t i) { return i < n ? s[i] : '\0'; };
    std::size_t upper = 0;
    while (IsUpper(at(p + upper)))
        ++upper;
    if (upper >= 2) {
        // The whole run when a word boundary follows, else one letter less when that letter
        // starts a capitalised word.
        if (p + upper >= n || !IsWord(s[p + upper])) return upper;
        if (IsLower(at(p + upper)) && upper - 1 >= 2) return upper - 1;
    }
    std::size_t q = p;
    if (IsUpper(at(q)) && IsLower(at(q + 1))) ++q;
    if (IsLower(at(q))) {
        while (IsLower(at(q)))
            ++q;
        while (IsDigit(at(q)))
            ++q;
        return q - p;
    }
    if (IsUpper(at(p))) return 1;
    std::size_t d = p;
    while (IsDigit(at(d)))
        ++d;
    return d - p;
}

// A number as a person reads it: the float's shortest decimal form, at most 7 significant
// digits, as digits times a power of ten. The numeric formats round halves away from zero on this
// value, so 1.05 (whose float lies just below) rounds to 1.1.
struct DecimalValue {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros ("0" for zero)
    int exponent = 0;    // value = 0.d1d2d3... * 10^exponent

    bool AtLeastThousand() const { return digits != "0" && !negative && exponent > 3; }

    // Rounded half away from zero to `decimals` places, as the nearest double (which the formats
    // write back as the same digits).
    double Rounded(int decimals) const {
        const int keep = exponent + decimals;  // digits before the cut
        std::string kept;
        if (keep <= 0) {
            // Everything is below the cut: 0, or one unit when the first digit cut is 5 or more
            // (only when it is the first place below the cut).
            kept = (keep == 0 && digits[0] >= '5') ? "1" : "0";
        } else {
            kept = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(keep)));
            kept.append(static_cast<std::size_t>(keep) - kept.size(), '0');
            if (static_cast<std::size_t>(keep) < digits.size() &&
                digits[static_cast<std::size_t>(keep)] >= '5') {
                int i = static_cast<int>(kept.size()) - 1;
                while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
                    kept[static_cast<std::size_t>(i--)] = '0';
                if (i < 0)
                    kept.insert(kept.begin(), '1');
                else
                    ++kept[static_cast<std::size_t>(i)];
            }
        }
        const std::string text = (negative ? "-" : "") + kept + "e" + std::to_string(-decimals);
        double result = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), result);
        return result;
    }
};

DecimalValue ReadAsPerson(float value) {
    char buffer[64];
    // Shortest form first; more than 7 significant digits are rounded to 7.
    std::string text(
        buffer, std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific).ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    std::size_t significant = 0;
    for (char c : mantissa)
        significant += (c >= '0' && c <= '9') ? 1 : 0;
    if (significant > 7)
        text.assign(
            buffer,
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 6).ptr);
    DecimalValue d;
    const std::size_t at = text.find('e');
    std::string_view m(text.data(), at);
    if (!m.empty() && m[0] == '-') {
        d.negative = true;
        m.remove_prefix(1);
    }
    for (char c : m)
        if (c >= '0' && c <= '9') d.digits += c;
    int power = 0;
    std::from_chars(text.data() + at + 1 + (text[at + 1] == '+' ? 1 : 0), text.data() + text.size(), power);
    d.exponent = power + 1;  // d.ddd e p = 0.dddd e (p + 1)
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0") {
        d.negative = false;
        d.exponent = 0;
    }
    return d;
}

}  // namespace

std::string StringUtils::ToSnakeCase(std::string_view text) {
    std::string out;
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t length = WordAt(text, p);
        if (length == 0) {
            ++p;  // not part of a word: dropped
            continue;
        }
        if (p > 0) out += SnakeCaseSeparator;
        for (char c : text.substr(p, length))
            out += static_cast<char>(c - (IsUpper(c) ? 'A' - 'a' : 0));
        p += length;
    }
    return out;
}

std::string StringUtils::BigNumberToString(float value, float startValue) {
    // Not finite: written as the "en-CA" style writes it in "N0"; dividing would never end.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\u221e" : "\u221e";
    if (value < startValue) return engine::FormatNumber(ReadAsPerson(value).Rounded(0), LowDecimalFormat);
    DecimalValue decimal = ReadAsPerson(value);
    int k = 0;
    while (decimal.AtLeastThousand()) {
        decimal.exponent -= 3;  // divided by 1000, exactly
        ++k;
    }
    // k = 0 happens only with a start value below 1000: the plain form then.
    const std::string_view format = k == 0 ? LowDecimalFormat : (k == 1 ? "N1" : "N2");
    const int decimals = k == 0 ? 0 : (k == 1 ? 1 : 2);
    const int notation = std::min(k, static_cast<int>(ShortNotations.size()) - 1);
    return engine::FormatNumber(decimal.Rounded(decimals), format) +
           std::string(ShortNotations[static_cast<std::size_t>(notation)]);
}

std::string StringUtils::BigNumberToString(int value, int startValue) {
    return BigNumberToString(static_cast<float>(value), static_cast<float>(startValue));
}

std::string StringUtils::StrikeThrough(std::string_view text) {
    static constexpr std::string_view kOverlay = "\xCC\xB6";  // U+0336 in UTF-8
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size();) {
        // One code point: a lead byte and its continuation bytes.
        std::size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        out.append(text.substr(i, end - i));
        out.append(kOverlay);
        i = end;
    }
    return out;
}

}  // namespace Quorvin
