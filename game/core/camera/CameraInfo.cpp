/*
 * Reads or writes one camera preset through an archive, field by field under fixed keys, with
 * nested records handing over to their own Serialize.
 */
#include "game/core/camera/CameraInfo.h"

namespace Quorvin {

// The fallbacks given here repeat the member initialisers of CameraInfo, for example Late for
// UpdateType and true for useGlobal, so a default changed in one place must be changed in the
// other too. The keys are plain strings, so renaming a member does not rename its key.
void CameraInfo::Serialize(engine::Archive& ar) {
    ar.Field("Type", Type, std::string());
    ar.Field("PositionOffset", PositionOffset, engine::Vector3(0.0f));
    ar.Field("Angle", Angle, engine::Vector3(0.0f));
    ar.Field("FollowSpeed", FollowSpeed, 0.0f);
    ar.Field("LookSpeed", LookSpeed, 0.0f);
    ar.Field("switchDuration", switchDuration, 0.0f);
    ar.Field("SwitchAxis", SwitchAxis, VectorAxis::All);
    ar.Field("SwitchSettings", SwitchSettings);
    ar.Field("SwitchPositionCurve", SwitchPositionCurve);
    ar.Field("SwitchRotationCurve", SwitchRotationCurve);
    ar.Field("UseUnscaledSwitch", UseUnscaledSwitch, false);
    ar.Field("SmoothSpeedsChangeDurationAfterSwitch", SmoothSpeedsChangeDurationAfterSwitch, 0.0f);
    ar.Field("SmoothSpeedsChangeCurve", SmoothSpeedsChangeCurve);
    ar.Field("useGlobal", useGlobal, true);
    ar.Field("IsUnscaleFollowTime", IsUnscaleFollowTime, true);
    ar.Field("IsUnscaleLookTime", IsUnscaleLookTime, true);
    ar.Field("IsOrtographic", IsOrtographic, false);
    ar.Field("UpdateType", UpdateType, CameraUpdateType::Late);
    ar.Field("ShouldClampDeltaTime", ShouldClampDeltaTime, false);
    ar.Field("ClampFollowDeltaTime", ClampFollowDeltaTime);
    ar.Field("ClampLookDeltaTime", ClampLookDeltaTime);
}

}  // namespace Quorvin
