/*
 * Fades an element by tweening the alpha of its canvas group. The settings find or add the group
 * and build the tween object, which reads Duration and the two alphas through a reference to those
 * settings each time it animates. The settings object therefore has to outlive the tween objects
 * built from it.
 */
#include "game/core/screens/tweens/FadeUiTweenSettings.h"

#include "engine/tween/Tweens.h"

namespace Quorvin {

namespace {
engine::ui::CanvasGroup* GroupOf(engine::GameObject* target) {
    if (!target) return nullptr;
    if (auto* group = target->GetComponent<engine::ui::CanvasGroup>()) return group;
    return target->AddComponent<engine::ui::CanvasGroup>();
}
}  // namespace

std::unique_ptr<IUiAnimationTween> FadeUiTweenSettings::TweenImplementation(
    engine::GameObject* target) const {
    return std::make_unique<FadeUiAnimationTween>(*this, GroupOf(target));
}

// Called for its side effect: GroupOf adds a group if the target lacks one, and a null target is
// ignored.
void FadeUiTweenSettings::Validate(engine::GameObject* target) {
    (void)GroupOf(target);
}

void FadeUiTweenSettings::Serialize(engine::Archive& ar) {
    UiTweenSettings::Serialize(ar);
    ar.Field("StartValue", StartValue, 0.0f);
    ar.Field("EndValue", EndValue, 1.0f);
}

FadeUiAnimationTween::FadeUiAnimationTween(const FadeUiTweenSettings& settings,
                                           engine::ui::CanvasGroup* group)
    : _settings(settings), _canvasGroup(group) {}

engine::Tween FadeUiAnimationTween::Animate(AnimationTargetValueType type) {
    // The lambdas hold this reference instead of the tween object and test it on each call.
    // Without a group the reads give 0 and the writes do nothing, but the caller still gets a
    // tween to place.
    engine::Ref<engine::ui::CanvasGroup> ref = _canvasGroup;
    engine::Tween tween = engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                                    [ref](float a) {
                                                        if (ref) ref->SetAlpha(a);
                                                    },
                                                    Value(type), _settings.Duration);
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) tween.SetLink(group);
    _settings.GetTweenParams().ApplyTo(tween);
    return tween;
}

void FadeUiAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    engine::ui::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(Value(type));
    group->SetInteractable(type == AnimationTargetValueType::Target);
}

}  // namespace Quorvin
