/*
 * Reads and writes the coin flight settings through the archive, field by field, with the shared
 * bounce fields handled by the base class.
 */
#include "game/ui/CurrencyAnimationSettings.h"

#include "game/ui/CurrencyUiObject.h"

namespace Quorvin {

// The defaults given here repeat the member initialisers in the header, so change both together.
// The curve fields pass no default of their own; CurrencyEase falls back to Ease::Unset.
void CurrencyCustomFlyAnimationSettings::Serialize(engine::Archive& ar) {
    CurrencyAnimationSettingsBase::Serialize(ar);
    ar.Field("CurrencyPrefab", CurrencyPrefab);
    ar.Field("DelayBetweenPushObjects", DelayBetweenPushObjects, 0.05f);
    ar.Field("CurrencyObjectsCount", CurrencyObjectsCount, 10);
    ar.Field("StartScale", StartScale, engine::Vector3(1.0f));
    ar.Field("SpreadOutRotation", SpreadOutRotation, 30.0f);
    ar.Field("SpreadOutRadius", SpreadOutRadius, 150.0f);
    ar.Field("SpreadOutDuration", SpreadOutDuration, 0.3f);
    ar.Field("SpreadOutCurve", SpreadOutCurve);
    ar.Field("DelayBeforePush", DelayBeforePush, 0.3f);
    ar.Field("PushDuration", PushDuration, 0.5f);
    ar.Field("PushObjectRotation", PushObjectRotation, 90.0f);
    ar.Field("XTransformCurve", XTransformCurve);
    ar.Field("YTransformCurve", YTransformCurve);
    ar.Field("ScaleCurve", ScaleCurve);
}

}  // namespace Quorvin
