#pragma once
// Composite text formatting with positional items, as game texts and localisation tables write
// them: Format("{0} of {1}", a, b), "{0:N0}", "{1,5}", "{{" and "}}" for braces. Numbers follow the
// standard numeric formats N, F, D, P, X and G (e.g. "N2" groups thousands and keeps two
// decimals); halves round away from zero. Output never depends on the C locale: ',' groups,
// '.' is the decimal point. A malformed format logs a warning and comes back unchanged.
#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// One argument of Format: numbers, bool, char and text are kept as they are so the item's
// format can apply; other types with a fmt formatter are turned into text up front.
// Text passed by reference is viewed, not copied: that is safe inside a Format call; a
// FormatArg kept for later owns its text only when given a std::string rvalue.
class FormatArg {
public:
    using Value =
        std::variant<std::int64_t, std::uint64_t, float, double, bool, char, std::string_view, std::string>;

    // (A FormatArg argument picks the copy constructor: non-templates win ties.)
    template <typename T>
    FormatArg(const T& v) : value_(Convert(v)) {}               // NOLINT: implicit by design
    FormatArg(std::string&& text) : value_(std::move(text)) {}  // NOLINT: implicit by design

    const Value& value() const { return value_; }

private:
    template <typename T>
    static Value Convert(const T& v) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::same_as<U, bool>) {
            return v;
        } else if constexpr (std::same_as<U, char>) {
            return v;
        } else if constexpr (std::is_enum_v<U>) {
            return Convert(static_cast<std::underlying_type_t<U>>(v));
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            return static_cast<std::int64_t>(v);
        } else if constexpr (std::is_integral_v<U>) {
            return static_cast<std::uint64_t>(v);
        } else if constexpr (std::same_as<U, float>) {
            return v;
        } else if constexpr (std::is_floating_point_v<U>) {
            return static_cast<double>(v);
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            return v ? std::string_view(v) : std::string_view();
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            return std::string_view(v);
        } else {
            static_assert(fmt::is_formattable<U>::value, "Format argument needs a fmt formatter");
            return fmt::format("{}", v);
        }
    }

    Value value_;
};

// Formats with a runtime list of arguments (localised texts with stored arguments).
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

// `value` in a standard numeric format ("N0", "F2", "P0", "D3", "X8", "G"; empty = "G").
// A bad pattern logs a warning and gives the default text of the value.
std::string FormatNumber(double value, std::string_view pattern);
// The same for integers, exact over the whole 64-bit range.
std::string FormatInteger(std::int64_t value, std::string_view pattern);

// Shortest text that reads back as the same float ("1", "0.5", "1.25", "1E-05", "1E+07");
// what a float prints as when no format is given.
std::string FormatFloatDefault(float value);
// As FormatFloatDefault for doubles (scientific from 1E+15 upwards).
std::string FormatDoubleDefault(double value);

}  // namespace engine
