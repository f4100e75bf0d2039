#pragma once
// Axis selection flags and rounding kinds shared by the utilities and value types.
#include <cstdint>

namespace Quorvin {

enum class VectorAxis : int { None = 0, X = 1, Y = 2, Z = 4, All = -1 };

constexpr VectorAxis operator|(VectorAxis a, VectorAxis b) {
    return static_cast<VectorAxis>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr VectorAxis operator&(VectorAxis a, VectorAxis b) {
    return static_cast<VectorAxis>(static_cast<int>(a) & static_cast<int>(b));
}
// True when `axis` selects every bit of `flag`.
constexpr bool HasAxis(VectorAxis axis, VectorAxis flag) {
    return (static_cast<int>(axis) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Round: nearest, halves to the even neighbour; RoundUp: ceiling; RoundDown: floor.
enum class ValueRoundType : int { Round = 0, RoundUp = 1, RoundDown = 2 };

}  // namespace Quorvin
