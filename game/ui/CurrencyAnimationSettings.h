#pragma once
// Data of the currency fly animations: one request (where the coins appear, how many, whether
// input is blocked meanwhile) and the settings assets of the counter's bounce, the tweened coin
// flight. Eases are the tween engine's numbers; 37 takes the curve.
#include "engine/assets/ScriptableObject.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/ui/CurrencyUiObject.h"

namespace Quorvin {

struct CurrencyAnimationSpawnInfo {
    engine::Vector3 SpawnPosition{0.0f};
    // SpawnPosition is an anchored screen position (x, y), else a world position.
    bool IsAnchoredPosition = false;
    bool ShouldOverrideSpawnCount = false;
    int OverridenSpawnCount = 0;
    bool ShouldBlockUi = false;
    // Keep the depth of SpawnPosition; otherwise a coin's local depth becomes 0.
    bool ShouldUseSpawnZPosition = false;

    void Serialize(engine::Archive& ar) {
        ar.Field("SpawnPosition", SpawnPosition, engine::Vector3(0.0f));
        ar.Field("IsAnchoredPosition", IsAnchoredPosition, false);
        ar.Field("ShouldOverrideSpawnCount", ShouldOverrideSpawnCount, false);
        ar.Field("OverridenSpawnCount", OverridenSpawnCount, 0);
        ar.Field("ShouldBlockUi", ShouldBlockUi, false);
        ar.Field("ShouldUseSpawnZPosition", ShouldUseSpawnZPosition, false);
    }
};

// An easing curve in settings: an ease number, or 37 with its curve.
struct CurrencyEase {
    engine::Ease Ease = engine::Ease::Unset;
    engine::AnimationCurve Curve;

    void ApplyTo(engine::Tween& tween) const { tween.SetEase(Ease, Curve); }
    void Serialize(engine::Archive& ar) {
        ar.Field("Ease", Ease, engine::Ease::Unset);
        ar.Field("Curve", Curve);
    }
};

class CurrencyAnimationSettingsBase : public engine::ScriptableObject {
public:
    // The counter's bounce: its scale goes to TargetInteractScale along the curve (a curve that
    // returns to 0 brings it back).
    float TargetInteractScale = 1.2f;
    float TargetInteractDuration = 0.2f;  // real seconds
    CurrencyEase TargetInteractCurve;

    void Serialize(engine::Archive& ar) override {
        ar.Field("TargetInteractScale", TargetInteractScale, 1.2f);
        ar.Field("TargetInteractDuration", TargetInteractDuration, 0.2f);
        ar.Field("TargetInteractCurve", TargetInteractCurve);
    }
};

class CurrencyCustomFlyAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    engine::Ref<CurrencyUiObject> CurrencyPrefab;
    float DelayBetweenPushObjects = 0.05f;  // real seconds
    int CurrencyObjectsCount = 10;
    engine::Vector3 StartScale{1.0f};
    float SpreadOutRotation = 30.0f;  // degrees
    float SpreadOutRadius = 150.0f;
    float SpreadOutDuration = 0.3f;  // real seconds
    CurrencyEase SpreadOutCurve;
    float DelayBeforePush = 0.3f;  // real seconds
    float PushDuration = 0.5f;     // real seconds
    float PushObjectRotation = 90.0f;  // degrees
    CurrencyEase XTransformCurve;
    CurrencyEase YTransformCurve;
    CurrencyEase ScaleCurve;

    void Serialize(engine::Archive& ar) override;
};

}  // namespace Quorvin
