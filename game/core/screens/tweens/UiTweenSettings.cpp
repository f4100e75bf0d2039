/*
 * Applies the shared timing and easing to a UI tween and serializes the fields the tween settings
 * have in common.
 */
#include "game/core/screens/tweens/UiTweenSettings.h"

namespace Quorvin {

void UiTweenParams::ApplyTo(engine::Tween& tween) const {
    tween.SetDelay(Delay).SetUpdate(IsUnscaled);
    // Curve counts only when Ease is INTERNAL_Custom and a curve is set; any other Ease ignores
    // it.
    if (Ease == engine::Ease::INTERNAL_Custom && Curve)
        tween.SetEase(*Curve);
    else
        tween.SetEase(Ease);
}

void UiTweenSettings::Serialize(engine::Archive& ar) {
    ar.Field("Duration", Duration, 0.3f);
    ar.Field("Delay", Delay, 0.0f);
    ar.Field("Ease", Ease, engine::Ease::Unset);
    ar.Field("Curve", Curve);
    ar.Field("SequenceType", SequenceType, TweenSequenceType::Parallel);
    ar.Field("IsUnscaled", IsUnscaled, true);
}

}  // namespace Quorvin
