/*
 * Does the checked conversion of JSON scalars and words the warnings about them. Each reader first
 * tests the node's kind, then its range, and writes its output only on success, which is what
 * makes the "value kept" in the messages true. Integers pass through the widest type of their
 * signedness, so ReadInteger can share two functions for all widths.
 */
#include "engine/data/Archive.h"

#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
std::string Describe(const nlohmann::json& node) {
    std::string text = node.dump();
    // Keeps messages short: longer text is cut to 37 characters plus three dots, 40 in all.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    std::string kind = node.type_name();
    if (node.is_number()) kind = "number";
    if (node.is_array()) return "a list " + text;
    if (node.is_object()) return "an object " + text;
    return "a " + kind + " " + text;
}
}  // namespace

bool JsonToDouble(const nlohmann::json& node, double& out) {
    if (node.is_number()) {
        out = node.get<double>();
        return true;
    }
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        // JSON has no literal for these values, so they travel as strings. The spelling must match
        // exactly; any other string returns false with out untouched.
        if (s == "NaN")
            out = std::nan("");
        else if (s == "Infinity")
            out = HUGE_VAL;
        else if (s == "-Infinity")
            out = -HUGE_VAL;
        else
            return false;
        return true;
    }
    return false;
}

// Narrows d to the nearest float and returns false when that would overflow. NaN and the
// infinities pass through, as float can hold them.
bool DoubleToFloat(double d, float& out) {
    constexpr double max = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: below it, rounding gives max.
    const double roundsToMax = max + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 25);
    if (std::isnan(d) || std::isinf(d) || std::fabs(d) <= max) {
        out = static_cast<float>(d);
        return true;
    }
    // The shortest decimal for the largest float, 3.4028235e38, is slightly above that float once
    // parsed as a double. It still rounds to it, so it is clamped here instead of being refused;
    // without this step a written maximum might not load. 1e39 lies beyond the halfway point and
    // fails.
    if (std::fabs(d) < roundsToMax) {
        out = d > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        return true;
    }
    return false;
}

void WarnMismatch(ReadContext& ctx, std::string_view expected, const nlohmann::json& found) {
    ctx.Warn("expected " + std::string(expected) + ", found " + Describe(found) + "; value kept");
}

void WarnOutOfRange(ReadContext& ctx, const nlohmann::json& node, std::string_view kind) {
    ctx.Warn("value " + node.dump() + " is out of range for " + std::string(kind) + "; value kept");
}

void WarnUnknownEnumName(ReadContext& ctx, std::string_view name, const std::string& enumType) {
    ctx.Warn("unknown name '" + std::string(name) + "' for enum " + enumType + "; value kept");
}

bool ReadBool(ReadContext& ctx, const nlohmann::json& node, bool& value) {
    if (!node.is_boolean()) {
        WarnMismatch(ctx, "true or false", node);
        return false;
    }
    value = node.get<bool>();
    return true;
}

bool ReadString(ReadContext& ctx, const nlohmann::json& node, std::string& value) {
    if (!node.is_string()) {
        WarnMismatch(ctx, "a string", node);
        return false;
    }
    value = node.get_ref<const std::string&>();
    return true;
}

namespace {
// Whole-valued floats ("5.0") are accepted where a whole number is expected.
bool WholeDouble(const nlohmann::json& node, double& d) {
    // Integer nodes give false here too; callers handle them first. 5.0 passes, while 5.5, NaN and
    // infinity do not.
    if (!node.is_number_float()) return false;
    d = node.get<double>();
    return std::isfinite(d) && d == std::trunc(d);
}
}  // namespace

bool ReadSigned(ReadContext& ctx, const nlohmann::json& node, long long min, long long max, long long& out) {
    long long v = 0;
    double d = 0;
    // The unsigned test must come first, because is_number_integer is true for unsigned nodes as
    // well. Comparing before the cast keeps a value above the long long range from wrapping to a
    // negative one. The comparison needs max to be non-negative.
    if (node.is_number_unsigned()) {
        auto u = node.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(max)) {
            ctx.Warn("value " + node.dump() + " is out of range [" + std::to_string(min) + ", " +
                     std::to_string(max) + "]; value kept");
            return false;
        }
        v = static_cast<long long>(u);
    } else if (node.is_number_integer()) {
        v = node.get<long long>();
    } else if (WholeDouble(node, d) && d >= -9.2e18 && d <= 9.2e18) {
        // The 9.2e18 limits lie just inside the long long range of about 9.223e18, so this cast
        // cannot overflow.
        v = static_cast<long long>(d);
    } else {
        WarnMismatch(ctx, "a whole number", node);
        return false;
    }
    // Catches what the branches above let through for narrower types: -200 for a signed 8-bit
    // target is below -128 and is refused.
    if (v < min || v > max) {
        ctx.Warn("value " + node.dump() + " is out of range [" + std::to_string(min) + ", " +
                 std::to_string(max) + "]; value kept");
        return false;
    }
    out = v;
    return true;
}

bool ReadUnsigned(ReadContext& ctx, const nlohmann::json& node, unsigned long long max,
                  unsigned long long& out) {
    unsigned long long v = 0;
    double d = 0;
    if (node.is_number_unsigned()) {
        v = node.get<unsigned long long>();
    } else if (node.is_number_integer() || (WholeDouble(node, d) && d < 0)) {
        ctx.Warn("value " + node.dump() + " is negative where a non-negative number is expected; value kept");
        return false;
    } else if (WholeDouble(node, d) && d <= 1.8e19) {
        // Negative doubles were turned away above and 1.8e19 is below 2^64, about 1.845e19, so the
        // cast is defined. -0.0 is not less than zero and gives 0.
        v = static_cast<unsigned long long>(d);
    } else {
        WarnMismatch(ctx, "a whole number", node);
        return false;
    }
    if (v > max) {
        ctx.Warn("value " + node.dump() + " is out of range [0, " + std::to_string(max) + "]; value kept");
        return false;
    }
    out = v;
    return true;
}

}  // namespace engine::detail
