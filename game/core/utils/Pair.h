#pragma once
// A two-item pair with an index view (0 and 1) and the text form "(a, b)".
#include <any>
#include <stdexcept>
#include <string>

#include "engine/base/Format.h"

namespace Quorvin {

template <typename T1, typename T2>
class Pair {
public:
    Pair() = default;
    Pair(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    T1 Item1{};
    T2 Item2{};

    int Length() const { return 2; }
    // Item1 for 0, Item2 for 1; any other index is a programming error.
    std::any operator[](int index) const {
        if (index == 0) return Item1;
        if (index == 1) return Item2;
        throw std::out_of_range("Pair index out of range");
    }
    std::string ToString() const { return engine::Format("({0}, {1})", Item1, Item2); }
};

}  // namespace Quorvin
