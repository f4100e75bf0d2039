/*
 * Holds plain data that describes how the camera rig should sit, move, shake and change size. A
 * preset carries its resting offset, angle and speeds together with the settings of the switch
 * that leads into it, including a nested record for switches from particular earlier presets.
 * Shakes and single-value tweens have records of their own. Each record starts with usable
 * defaults and can pass itself through an archive, and the curves all begin as the same straight
 * line.
 */
#pragma once
// Camera rig presets and the small records the rig and its callers share.
#include <string>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "game/core/utils/MinMax.h"
#include "game/core/utils/VectorAxis.h"

namespace Quorvin {

namespace CameraTypes {
inline constexpr const char* Empty = "";
inline constexpr const char* DefaultCamera = "Default";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Game = "Game";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* Factory = "Factory";
inline constexpr const char* ShopSets = "ShopSets";
inline constexpr const char* ShopHairs = "ShopHairs";
inline constexpr const char* ShopGloves = "ShopGloves";
inline constexpr const char* ShopPremiumSets = "ShopPremiumSets";
}  // namespace CameraTypes

enum class CameraUpdateType : int { Default = 0, Late = 1, Fixed = 2 };

// Runs from (0, 0) to (1, 1), so progress equals elapsed share: a quarter of the way through a
// tween it gives 0.25. Used as a member initialiser, it gives each record its own curve object.
inline engine::AnimationCurve StraightCurve() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

// Replacement duration and speeds for a switch that comes from one of the listed preset types. The
// list starts empty, so a fresh record names no earlier preset.
struct CameraCustomSwitchSettings {
    std::vector<std::string> PrevCameraTypes;
    float SwitchDuration = 0.0f;
    float SwitchFollowSpeed = 0.0f;
    float SwitchLookSpeed = 0.0f;

    void Serialize(engine::Archive& ar) {
        ar.Field("PrevCameraTypes", PrevCameraTypes);
        ar.Field("SwitchDuration", SwitchDuration, 0.0f);
        ar.Field("SwitchFollowSpeed", SwitchFollowSpeed, 0.0f);
        ar.Field("SwitchLookSpeed", SwitchLookSpeed, 0.0f);
    }
};

struct CameraInfo {
    std::string Type;
    engine::Vector3 PositionOffset{0.0f};
    engine::Vector3 Angle{0.0f};  // Euler degrees
    float FollowSpeed = 0.0f;
    float LookSpeed = 0.0f;
    float switchDuration = 0.0f;  // seconds
    VectorAxis SwitchAxis = VectorAxis::All;
    CameraCustomSwitchSettings SwitchSettings;
    engine::AnimationCurve SwitchPositionCurve = StraightCurve();
    engine::AnimationCurve SwitchRotationCurve = StraightCurve();
    bool UseUnscaledSwitch = false;
    float SmoothSpeedsChangeDurationAfterSwitch = 0.0f;  // seconds; 0 = speeds set next frame
    engine::AnimationCurve SmoothSpeedsChangeCurve = StraightCurve();
    bool useGlobal = true;
    bool IsUnscaleFollowTime = true;
    bool IsUnscaleLookTime = true;
    bool IsOrtographic = false;
    CameraUpdateType UpdateType = CameraUpdateType::Late;
    bool ShouldClampDeltaTime = false;
    MinMaxFloat ClampFollowDeltaTime;
    MinMaxFloat ClampLookDeltaTime;

    void Serialize(engine::Archive& ar);
};

// With Amount 0.1, a DecreaseFactor of 0.25 takes off 0.05 over the default 0.2 seconds and leaves
// 0.05, while the default factor of 0 keeps the strength constant.
struct CameraShakeInfo {
    float Duration = 0.2f;        // seconds
    float Amount = 0.1f;          // distance
    float DecreaseFactor = 0.0f;  // amount lost per second
    bool IsUnscale = false;

    // The values are matched to members by position, so reordering the two leading floats would
    // swap duration and distance without a compile error. CameraController fills its current shake
    // the same way.
    static CameraShakeInfo Default() { return {0.2f, 0.1f, 0.0f, false}; }
    void Serialize(engine::Archive& ar) {
        ar.Field("Duration", Duration, 0.2f);
        ar.Field("Amount", Amount, 0.1f);
        ar.Field("DecreaseFactor", DecreaseFactor, 0.0f);
        ar.Field("IsUnscale", IsUnscale, false);
    }
};

// One value tween: reach `Value` over `Duration` seconds, eased by `Curve`.
struct TweenInfo {
    float Duration = 0.0f;
    float Value = 0.0f;
    engine::AnimationCurve Curve = StraightCurve();

    void Serialize(engine::Archive& ar) {
        ar.Field("Duration", Duration, 0.0f);
        ar.Field("Value", Value, 0.0f);
        ar.Field("Curve", Curve);
    }
};

}  // namespace Quorvin
