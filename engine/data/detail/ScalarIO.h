/*
 * Decides at compile time what kind of field a type is, and converts numbers, enums and map keys
 * between JSON and C++. The integer templates widen to long long or unsigned long long, let the
 * non-template readers check kind and range, and narrow only after success. Reading never throws
 * away a good value: on a mismatch the target stays as it was and the problem goes to the
 * ReadContext.
 */
#pragma once
// Field kinds that need no Archive: container traits, scalars, enums and map keys. Part of
// ValueIO.h; not for direct use.
#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Lifetime.h"
#include "engine/base/TypeName.h"
#include "engine/data/DataContext.h"
#include "engine/data/DataTraits.h"
#include "engine/data/EnumNames.h"

namespace engine::detail {

// These traits match the exact type only; a const-qualified or reference type falls to the false
// default.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsOwningPtr : std::false_type {};
template <typename T, typename D>
struct IsOwningPtr<std::unique_ptr<T, D>> : std::true_type {};
// Matches every shared_ptr, shared assets included, so a dispatcher has to test for asset pointers
// before this trait.
template <typename T>
struct IsOwningPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Depends on T so that a static_assert using it fires only when its branch is instantiated, not
// whenever the template is parsed.
template <typename T>
inline constexpr bool AlwaysFalse = false;

// ---- scalars -------------------------------------------------------------------------------

bool ReadBool(ReadContext& ctx, const nlohmann::json& node, bool& value);
bool ReadString(ReadContext& ctx, const nlohmann::json& node, std::string& value);
bool ReadSigned(ReadContext& ctx, const nlohmann::json& node, long long min, long long max, long long& out);
bool ReadUnsigned(ReadContext& ctx, const nlohmann::json& node, unsigned long long max,
                  unsigned long long& out);
void WarnUnknownEnumName(ReadContext& ctx, std::string_view name, const std::string& enumType);
void WarnOutOfRange(ReadContext& ctx, const nlohmann::json& node, std::string_view kind);

// True when the value was read (else warned and left alone).
template <typename T>
bool ReadInteger(ReadContext& ctx, const nlohmann::json& node, T& value) {
    if constexpr (std::is_signed_v<T>) {
        long long v = 0;
        // The limits of T go along as bounds, which makes the cast below lossless. For an 8-bit
        // signed T, 200 exceeds 127, so a warning is logged and value keeps its old content.
        if (!ReadSigned(ctx, node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v))
            return false;
        value = static_cast<T>(v);
    } else {
        unsigned long long v = 0;
        if (!ReadUnsigned(ctx, node, std::numeric_limits<T>::max(), v)) return false;
        value = static_cast<T>(v);
    }
    return true;
}

template <typename T>
void ReadFloating(ReadContext& ctx, const nlohmann::json& node, T& value) {
    double d = 0;
    // Accepts the strings for NaN and the infinities as well as numbers.
    if (!JsonToDouble(node, d)) {
        WarnMismatch(ctx, "a number", node);
        return;
    }
    if constexpr (std::is_same_v<T, float>) {
        // The range check comes before narrowing: 1e39 fits a double but no float, so it is
        // reported and value is left alone.
        if (!DoubleToFloat(d, value)) WarnOutOfRange(ctx, node, "a float");
    } else {
        value = static_cast<T>(d);
    }
}

template <typename E>
void ReadEnum(ReadContext& ctx, const nlohmann::json& node, E& value) {
    using U = std::underlying_type_t<E>;
    // Names are tried only for string nodes; a number written as a string, such as "2", is looked
    // up as a name and not parsed.
    if (node.is_string()) {
        const std::string& name = node.get_ref<const std::string&>();
        if constexpr (NamedEnum<E>) {
            if (!EnumFromName(name, value)) WarnUnknownEnumName(ctx, name, TypeName<E>());
        } else {
            WarnMismatch(ctx, "a number (enum " + TypeName<E>() + " has no names)", node);
        }
        return;
    }
    // A float such as 2.0 does not pass this test and ends in the mismatch below, although
    // ReadInteger itself would take it.
    if (node.is_number_integer()) {
        // Read as the underlying type first, so a number too large for the enum's storage is
        // refused before any cast to E.
        U raw{};
        if (!ReadInteger(ctx, node, raw)) return;
        if constexpr (NamedEnum<E>) {
            // A named enum holds only its listed values; code may switch over them.
            if (EnumToName(static_cast<E>(raw)).empty()) {
                ctx.Warn("value " + node.dump() + " is not a value of enum " + TypeName<E>() +
                         "; value kept");
                return;
            }
        }
        value = static_cast<E>(raw);
        return;
    }
    WarnMismatch(ctx, "an enum name or number", node);
}

template <typename E>
nlohmann::json WriteEnum(const E& value) {
    std::string_view name = EnumToName(value);
    // The name is preferred because it survives renumbering of the enum; without one the
    // underlying number is written.
    if (!name.empty()) return std::string(name);
    return static_cast<std::underlying_type_t<E>>(value);
}

// ---- map keys ------------------------------------------------------------------------------

template <typename K>
std::string KeyToString(const K& key) {
    // JSON object keys are strings, so each key kind needs a text form that KeyFromString can
    // parse again.
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>) {
        std::string_view name = EnumToName(key);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<K>>(key)) : std::string(name);
    } else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else
        static_assert(AlwaysFalse<K>, "map keys must be strings, enums or integers");
}

// Returns false after a warning when the text is no valid key, and the caller then drops the
// entry. Enum keys are tried by name first, then as a number.
template <typename K>
bool KeyFromString(ReadContext& ctx, const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        if constexpr (std::is_enum_v<K>) {
            if (EnumFromName(text, key)) return true;
        }
        using N = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                              std::type_identity<K>>::type;
        // N is the underlying type for an enum and K itself otherwise; the conditional picks the
        // trait before ::type is taken, since underlying_type is not valid for a plain integer.
        N n{};
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        bool listed = true;
        // On a failed parse n is still zero, which may be a listed value, so this result counts
        // only together with the parse checks below.
        if constexpr (NamedEnum<K>) listed = !EnumToName(static_cast<K>(n)).empty();
        // The whole text must be used up: "12" is accepted, "12x" stops at the x and is refused,
        // and "300" for an 8-bit key fails with an out-of-range error.
        if (ec == std::errc() && ptr == text.data() + text.size() && listed) {
            key = static_cast<K>(n);
            return true;
        }
        ctx.Warn("map key '" + text + "' is not a valid " + TypeName<K>() + "; entry skipped");
        return false;
    }
}

}  // namespace engine::detail
