#pragma once
// Assign only on change; each returns whether it assigned (so callers refresh only then).
#include "engine/base/Color.h"
#include "engine/base/Mathf.h"

namespace Quorvin {

struct CustomSetPropertyUtility {
    // No assignment when all four components are equal within float tolerance.
    static bool SetColor(engine::Color& current, const engine::Color& value) {
        using engine::Mathf::Approximately;
        if (Approximately(current.r, value.r) && Approximately(current.g, value.g) &&
            Approximately(current.b, value.b) && Approximately(current.a, value.a))
            return false;
        current = value;
        return true;
    }
    template <typename T>
    static bool SetStruct(T& current, const T& value) {
        if (current == value) return false;
        current = value;
        return true;
    }
    // For references (pointers, weak handles): no assignment when both are empty or when both
    // refer to the same object; also assigns an empty value over a set one.
    template <typename P>
    static bool SetClass(P& current, const P& value) {
        const bool currentSet = static_cast<bool>(current);
        if (!currentSet && !static_cast<bool>(value)) return false;
        if (currentSet && current == value) return false;
        current = value;
        return true;
    }
};

}  // namespace Quorvin
