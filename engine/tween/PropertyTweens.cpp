/*
 * Looks up a named property's accessors on a component and wraps them in a float tween that
 * targets the component.
 */
#include "engine/tween/PropertyTweens.h"

#include "engine/animation/AnimatableProperties.h"
#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween PropertyTweens::To(Component* target, std::string_view property, float end, float duration) {
    if (!target) {
        Log::Warningf("PropertyTweens: no component to tween '{}' on", property);
        return {};
    }
    const AnimatableProperty* access = FindAnimatableProperty(target, property);
    // Both accessors are required: the getter supplies the tween's start value and the setter
    // applies each step.
    if (!access || !access->set || !access->get) {
        Log::Warningf("PropertyTweens: a {} has no animatable property '{}'", TypeNameOf(*target), property);
        return {};
    }
    Ref<Component> ref(target);
    // The Ref is tested at every call, so an empty one reads as 0 and skips the write. The
    // accessor entry is captured as a plain pointer and must outlive the tween.
    Tween t = Tweens::To<float>([ref, access] { return ref ? access->get(ref.Get()) : 0.0f; },
                                [ref, access](const float& v) {
                                    if (ref) access->set(ref.Get(), v);
                                },
                                end, duration);
    return t.SetTarget(target);
}

}  // namespace engine
