#pragma once
// What an advertisement source says about privacy consent.
#include <span>

#include "engine/data/EnumNames.h"

namespace Gdpr {

enum class GdprStatus : int { None = 0, ShowPopup = 1 };

inline std::span<const engine::EnumName<GdprStatus>> EnumNames(GdprStatus) {
    static constexpr engine::EnumName<GdprStatus> names[] = {{GdprStatus::None, "None"},
                                                             {GdprStatus::ShowPopup, "ShowPopup"}};
    return names;
}

}  // namespace Gdpr
