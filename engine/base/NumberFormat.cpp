// Standard numeric formats. Digits come from std::to_chars, which is exact and ignores the C
// locale; halves are detected exactly (in binary) and rounded away from zero.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/detail/NumberFormat.h"

namespace engine {

namespace detail {

namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDefaultFractionDigits = 2;
// The two shortest precisions don't limit the digits printed. They are the least digit count
// General allows before it changes to exponent notation: a float 1234567 stays fixed, 10000000
// becomes 1E+07.
constexpr int kFloatShortestPrecision = 7;
constexpr int kDoubleShortestPrecision = 15;

// A rounded number as decimal text: sign, integer digits, fraction digits.
struct Fixed {
    // Kept apart from the digits so that grouping and the percent shift work on bare digits, and
    // so that the sign can be dropped when the rounded value is zero.
    bool negative = false;
    std::string integer;
    std::string fraction;
};

bool IsZero(const Fixed& f) {
    auto zero = [](const std::string& s) {
        // all_of is true for an empty string, so a number without fraction digits is judged by its
        // integer part alone.
        return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
    };
    return zero(f.integer) && zero(f.fraction);
}

// True when |value| * 10^digits ends in exactly .5: then 2 * |value| * 10^digits is an odd
// integer, which holds exactly when |value| * 2^(digits + 1) is an odd integer (5^digits is odd).
bool IsExactHalf(double magnitude, int digits) {
    // 0.125 with 2 digits gives 0.125 * 8 = 1, odd, so it is a half. 0.15 with 1 digit gives about
    // 0.6, not an integer, so it is not.
    const double y = std::ldexp(magnitude, digits + 1);
    // From 2^53 upwards every double is an even integer, so no half can occur there.
    return y < 9007199254740992.0 && y == std::floor(y) && std::fmod(y, 2.0) == 1.0;
}

// Adds one unit in the last place of a digit string that may contain a '.'.
void IncrementLastDigit(std::string& s) {
    // Walks from the last digit to the first; the decrement inside the condition lets the unsigned
    // index stop cleanly after 0.
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] == '.') continue;
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    // Reached only when every digit was 9 and the carry runs off the front: "9.99" has become
    // "0.00" and now turns into "10.00".
    s.insert(s.begin(), '1');
}

// Ordinary values are rounded by to_chars itself. An exact half is printed with one digit more,
// which is then cut off, and the rest is raised by hand: 2.5 with 0 digits goes "2.5", "2", "3".
// Working on the magnitude makes -2.5 round to -3, away from zero.
Fixed FixedFromDouble(double value, int fractionDigits) {
    const double magnitude = std::fabs(value);
    const bool half = IsExactHalf(magnitude, fractionDigits);
    // The largest double has 309 integer digits. With the point and at most 102 fraction digits
    // (P99 asks for 101, a half adds one) the text still fits.
    std::array<char, 512> buf;
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                      std::chars_format::fixed, half ? fractionDigits + 1 : fractionDigits);
    std::string text(buf.data(), result.ptr);
    if (half) {
        text.pop_back();  // the exact '5'
        // With 0 fraction digits, removing the 5 leaves a bare point at the end.
        if (text.back() == '.') text.pop_back();
        IncrementLastDigit(text);
    }
    Fixed f;
    const size_t point = text.find('.');
    // Without a point, find returns npos and substr takes the entire text.
    f.integer = text.substr(0, point);
    if (point != std::string::npos) f.fraction = text.substr(point + 1);
    f.negative = std::signbit(value) && !IsZero(f);  // no "-0" for values that round to zero
    return f;
}

// Sign and magnitude let one routine serve both signed and unsigned 64-bit input, including the
// lowest int64, whose magnitude 2^63 doesn't fit in an int64.
struct Integer {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

std::string Digits(std::uint64_t v) {
    std::array<char, 24> buf;
    // to_chars writes no terminator, so the returned pointer marks the end. A uint64 needs at most
    // 20 characters.
    return std::string(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr);
}

// Expects digits without a sign: "-123" would come out as "-,123". That is why Layout adds the
// minus itself.
std::string Grouped(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the count of digits still to come is a multiple of 3: "1234567"
        // gets one before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string Layout(const Fixed& f, bool group, std::string_view suffix) {
    std::string out = f.negative ? "-" : "";
    out += group ? Grouped(f.integer) : f.integer;
    if (!f.fraction.empty()) out += '.' + f.fraction;
    out += suffix;
    return out;
}

// Moves the decimal point two places right (a fraction to a percentage).
void TimesHundred(Fixed& f) {
    // Pads so that there are always two digits to move. "0" and "1234" become "012" and "34", and
    // the leading zero is then stripped to give 12.34.
    f.fraction.resize(std::max<size_t>(f.fraction.size(), 2), '0');
    f.integer += f.fraction.substr(0, 2);
    f.fraction.erase(0, 2);
    const size_t firstDigit = f.integer.find_first_not_of('0');
    // An integer part of zeros only must still keep one digit, so "000" becomes "0".
    f.integer = firstDigit == std::string::npos ? "0" : f.integer.substr(firstDigit);
}

std::string NonFinite(double value) {
    // Callers have already ruled out finite values, so whatever is not NaN here is an infinity.
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// General format: the given significant digits, in fixed notation unless the exponent is large
// (beyond `maxDigits`) or the number is below 1E-04.
std::string General(double value, bool isFloat, int precision) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Negative zero compares equal too and prints without a sign.
    if (value == 0.0) return "0";
    std::array<char, 64> buf;
    const double magnitude = std::fabs(value);
    std::to_chars_result result;
    if (precision > 0) {
        // Scientific precision counts digits after the point, and one digit stands before it,
        // hence the minus one.
        result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific,
                               precision - 1);
    } else if (isFloat) {
        // Narrowing back to float asks for the shortest text that identifies the float. As a
        // double, 0.1f would print as 0.10000000149011612.
        result = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(magnitude),
                               std::chars_format::scientific);
    } else {
        result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific);
    }
    const std::string_view text(buf.data(), static_cast<size_t>(result.ptr - buf.data()));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    // Trailing zeros carry no information here: 1.50e+00 keeps the digits "15". Zeros needed
    // before the point are put back below.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    const std::string_view expText = text.substr(e + 1);
    // from_chars accepts a leading minus but not a plus, so the plus is skipped.
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exponent);

    const int scale = exponent + 1;  // digits before the decimal point
    const int shortest = isFloat ? kFloatShortestPrecision : kDoubleShortestPrecision;
    // Shortest text can hold more digits than the usual limit. The float 16777216 has 8, and
    // taking the larger count keeps it in fixed notation.
    const int maxDigits = precision > 0 ? precision : std::max(static_cast<int>(digits.size()), shortest);
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and prints as 1E-05.
    const bool scientific = scale > maxDigits || scale < -3;
    const int pointAt = scientific ? 1 : scale;

    std::string out = value < 0 ? "-" : "";
    if (pointAt > 0) {
        // Fills with zeros when the number is longer than its digits: "15" with scale 4 gives
        // 1500.
        for (int i = 0; i < pointAt; ++i)
            out += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    } else {
        out += '0';
    }
    if (static_cast<int>(digits.size()) > pointAt) {
        out += '.';
        // Runs only for a negative pointAt: 0.0005 has digits "5" and scale -3, so three zeros
        // follow the point.
        for (int i = pointAt; i < 0; ++i)
            out += '0';
        out.append(digits, static_cast<size_t>(std::max(pointAt, 0)));
    }
    if (scientific) {
        const int shown = scale - 1;
        out += shown < 0 ? "E-" : "E+";
        const std::string expDigits = Digits(static_cast<std::uint64_t>(std::abs(shown)));
        // The exponent has at least two digits, as in E+07, and grows when needed, as in E+100.
        if (expDigits.size() < 2) out += '0';
        out += expDigits;
    }
    return out;
}

std::string Hex(std::uint64_t bits, const NumberSpec& pattern) {
    std::array<char, 24> buf;
    std::string digits(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), bits, 16).ptr);
    if (!pattern.lower)
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    // The cast to int matters: an unset precision is -1, which would turn into a huge size in an
    // unsigned comparison.
    if (static_cast<int>(digits.size()) < pattern.precision)
        digits.insert(0, static_cast<size_t>(pattern.precision) - digits.size(), '0');
    return digits;
}

bool FormatIntegerValue(const Integer& v, const NumberSpec& pattern, std::string& out) {
    const int digits = pattern.precision < 0 ? kDefaultFractionDigits : pattern.precision;
    switch (pattern.kind) {
        case 'G': {
            // G without a precision, or with G0, copies the integer digits directly and so stays
            // exact over the full 64-bit range.
            if (pattern.precision > 0) {
                const double d = static_cast<double>(v.magnitude);
                out = General(v.negative ? -d : d, false, pattern.precision);
            } else {
                out = Digits(v.magnitude);
                if (v.negative) out.insert(out.begin(), '-');
            }
            return true;
        }
        case 'D': {
            std::string text = Digits(v.magnitude);
            if (static_cast<int>(text.size()) < pattern.precision)
                text.insert(0, static_cast<size_t>(pattern.precision) - text.size(), '0');
            out = (v.negative ? "-" : "") + text;
            return true;
        }
        case 'X': {
            // Negative values print their two's complement, 32-bit when they fit.
            std::uint64_t bits = v.magnitude;
            if (v.negative) {
                // Unsigned negation wraps to two's complement. -1 gives 64 one-bits, cut to
                // FFFFFFFF; -2147483649 no longer fits 32 bits and keeps all 16 digits.
                bits = 0 - v.magnitude;
                if (v.magnitude <= 0x80000000ull) bits &= 0xFFFFFFFFull;
            }
            out = Hex(bits, pattern);
            return true;
        }
        default:
            break;
    }
    Fixed f;
    f.negative = v.negative && v.magnitude != 0;
    f.integer = Digits(v.magnitude);
    f.fraction.assign(static_cast<size_t>(digits), '0');
    if (pattern.kind == 'P') {
        TimesHundred(f);
        out = Layout(f, true, "%");
    } else {
        out = Layout(f, pattern.kind == 'N', "");
    }
    return true;
}

}  // namespace

// On failure `out` is left untouched. Precision -1 means that none was given, which the formatters
// treat differently from 0. R is handled as G, with or without digits.
bool ParseNumberSpec(std::string_view pattern, NumberSpec& out) {
    if (pattern.empty()) {
        out = NumberSpec{};
        return true;
    }
    char c = pattern[0];
    const bool lower = c >= 'a' && c <= 'z';
    if (lower) c = static_cast<char>(c - 'a' + 'A');
    if (c == 'R') c = 'G';
    if (c != 'N' && c != 'F' && c != 'D' && c != 'P' && c != 'X' && c != 'G') return false;
    int precision = -1;
    if (pattern.size() > 1) {
        const auto digits = pattern.substr(1);
        // Limiting the text to one or two decimal digits first means the conversion below can
        // neither fail nor overflow.
        if (digits.size() > 2 ||
            !std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; }))
            return false;
        std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (precision > kMaxPrecision) return false;
    }
    out = NumberSpec{c, lower, precision};
    return true;
}

// Returns false, with `out` unchanged, only when an integer format meets a value that isn't whole
// or whose magnitude is 2^63 or more. That check also keeps the cast to int64 defined.
bool FormatDouble(double value, const NumberSpec& pattern, bool isFloat, std::string& out) {
    if (pattern.kind == 'D' || pattern.kind == 'X') {
        // Integer formats accept whole numbers only.
        if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) >= 9.2233720368547758e18)
            return false;
        return FormatSigned(static_cast<std::int64_t>(value), pattern, out);
    }
    if (pattern.kind == 'G') {
        out = General(value, isFloat, pattern.precision);
        return true;
    }
    if (!std::isfinite(value)) {
        out = NonFinite(value);
        return true;
    }
    const int digits = pattern.precision < 0 ? kDefaultFractionDigits : pattern.precision;
    if (pattern.kind == 'P') {
        // TimesHundred uses up two fraction digits, so two extra are requested and rounding
        // happens once, at the final place: 0.125 with P0 becomes 0.13, then 13%.
        Fixed f = FixedFromDouble(value, digits + 2);
        TimesHundred(f);
        out = Layout(f, true, "%");
    } else {
        out = Layout(FixedFromDouble(value, digits), pattern.kind == 'N', "");
    }
    return true;
}

bool FormatSigned(std::int64_t value, const NumberSpec& pattern, std::string& out) {
    const bool negative = value < 0;
    // Negating after the conversion to unsigned is defined for the lowest int64 as well, where
    // -value would overflow.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatIntegerValue(Integer{negative, magnitude}, pattern, out);
}

bool FormatUnsigned(std::uint64_t value, const NumberSpec& pattern, std::string& out) {
    return FormatIntegerValue(Integer{false, value}, pattern, out);
}

}  // namespace detail

std::string FormatNumber(double value, std::string_view pattern) {
    detail::NumberSpec parsed;
    std::string out;
    // The pattern must parse before `parsed` is used, so the order of the two calls matters.
    // Either failure falls through to a warning and the default text: 1.5 with "D" returns "1.5".
    if (detail::ParseNumberSpec(pattern, parsed) && detail::FormatDouble(value, parsed, false, out)) return out;
    Log::Warningf("FormatNumber: format \"{}\" does not apply to {}", pattern, FormatDoubleDefault(value));
    return FormatDoubleDefault(value);
}

std::string FormatInteger(std::int64_t value, std::string_view pattern) {
    detail::NumberSpec parsed;
    std::string out;
    // FormatSigned accepts every parsed pattern, so only an unreadable pattern reaches the
    // warning.
    if (detail::ParseNumberSpec(pattern, parsed) && detail::FormatSigned(value, parsed, out)) return out;
    Log::Warningf("FormatInteger: format \"{}\" does not apply to {}", pattern, value);
    return std::to_string(value);
}

std::string FormatFloatDefault(float value) {
    // Widening to double is exact; the true flag makes General search for the shortest float
    // digits.
    return detail::General(value, true, -1);
}
std::string FormatDoubleDefault(double value) {
    return detail::General(value, false, -1);
}

}  // namespace engine
