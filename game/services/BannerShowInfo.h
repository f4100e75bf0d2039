#pragma once
// The banner's state as the ads facade publishes it: one record, handed out by reference and
// changed in place.
#include <span>

#include "engine/base/Color.h"
#include "engine/data/EnumNames.h"
#include "engine/render/Screen.h"

namespace Quorvin {

enum class CommonBannerHeightLocation : int { Bottom = 0, Center = 1, Top = 2 };

inline std::span<const engine::EnumName<CommonBannerHeightLocation>> EnumNames(CommonBannerHeightLocation) {
    static constexpr engine::EnumName<CommonBannerHeightLocation> names[] = {
        {CommonBannerHeightLocation::Bottom, "Bottom"},
        {CommonBannerHeightLocation::Center, "Center"},
        {CommonBannerHeightLocation::Top, "Top"}};
    return names;
}

struct BannerShowInfo {
    bool IsActive = false;
    CommonBannerHeightLocation HeightLocation = CommonBannerHeightLocation::Bottom;
    float Height = 0.0f;  // pixels while active, 0 otherwise
    engine::Color Color;

    // -1 for Bottom, 0 for Center, +1 for Top.
    int Sign() const {
        switch (HeightLocation) {
            case CommonBannerHeightLocation::Bottom:
                return -1;
            case CommonBannerHeightLocation::Center:
                return 0;
            case CommonBannerHeightLocation::Top:
                return 1;
        }
        return -1;
    }
    float SignedHeight() const { return static_cast<float>(Sign()) * Height; }
    float AnchoredYPosition() const {
        return static_cast<float>(Sign()) * static_cast<float>(engine::Screen::Height()) * 0.5f;
    }
};

}  // namespace Quorvin
