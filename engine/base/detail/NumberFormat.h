#pragma once
// Internals of the numeric formats shared by Format and FormatNumber.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::detail {

struct NumberSpec {
    char kind = 'G';     // upper-case format letter: N F D P X G
    bool lower = false;  // the letter was lower case ("x" gives lower-case hex digits)
    int precision = -1;  // digits after the letter; -1 when none were given
};

// Parses "N2", "f", "D3", ...; false for anything else. An empty pattern is "G".
bool ParseNumberSpec(std::string_view pattern, NumberSpec& out);

// Each returns false when the pattern does not apply to the value (D or X on a fraction).
bool FormatDouble(double value, const NumberSpec& pattern, bool isFloat, std::string& out);
bool FormatSigned(std::int64_t value, const NumberSpec& pattern, std::string& out);
bool FormatUnsigned(std::uint64_t value, const NumberSpec& pattern, std::string& out);

}  // namespace engine::detail
