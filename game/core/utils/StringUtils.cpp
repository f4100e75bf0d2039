#include "game/core/utils/StringUtils.h"

#include <algorithm>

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
    if (value < startValue) return engine::FormatNumber(value, LowDecimalFormat);
    int k = 0;
    while (value >= static_cast<float>(BigNumberStep)) {
        value /= static_cast<float>(BigNumberStep);
        ++k;
    }
    // k = 0 happens only with a start value below 1000: the plain form then.
    const std::string_view format = k == 0 ? LowDecimalFormat : (k == 1 ? "N1" : "N2");
    const int notation = std::min(k, static_cast<int>(ShortNotations.size()) - 1);
    return engine::FormatNumber(value, format) +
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
