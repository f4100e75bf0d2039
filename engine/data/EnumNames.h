#pragma once
// Names for enum values, so data files can say "Rewarded" instead of 2. Declare the table next to
// the enum (found by argument lookup):
//     inline std::span<const engine::EnumName<AdType>> EnumNames(AdType) {
//         static constexpr engine::EnumName<AdType> names[] = {{AdType::None, "None"}, ...};
//         return names;
//     }
// Enums without a table are read and written by number.
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    {EnumNames(e)};
};

// The name of `value`, or empty when the enum has no table or no entry for it.
template <typename E>
std::string_view EnumToName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : EnumNames(E{}))
            if (entry.value == value) return entry.name;
    }
    return {};
}

// Finds the value named `name` (exact, case-sensitive).
template <typename E>
bool EnumFromName(std::string_view name, E& out) {
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : EnumNames(E{}))
            if (entry.name == name) {
                out = entry.value;
                return true;
            }
    }
    return false;
}

}  // namespace engine
