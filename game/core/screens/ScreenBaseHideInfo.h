#pragma once
// Hide options of a page. A missing record (std::nullopt) hides a page without animation; the
// screens manager turns a missing record into the default one (animated, unblocking).
#include <optional>

namespace Quorvin {

struct ScreenBaseHideInfo {
    // The hide that follows creation.
    bool IsCreationHide = false;
    // Play the hide animation.
    bool ShouldHideWithAnimation = true;
    // The screens manager releases the UI blocker after this hide.
    bool ShouldUnBlockUiOnHide = true;
};

using ScreenHideRecord = std::optional<ScreenBaseHideInfo>;

}  // namespace Quorvin
