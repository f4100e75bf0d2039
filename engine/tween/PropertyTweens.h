#pragma once
// Tweens of a component's animatable property by name, the names animation clips use
// (engine/animation/AnimatableProperties.h): "color.a" of a Graphic, "anchoredPosition.x" of a
// RectTransform, "localScale.y" of any Transform, "alpha" of a CanvasGroup...
//   Tween t = PropertyTweens::To(image, "fillAmount", 1.0f, 0.5f).SetEase(Ease::OutQuad);
// The tween's target is the component (it ends when the component is destroyed). A name the
// component does not have is a warning and gives an empty tween.
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {

class Component;

class PropertyTweens {
public:
    // From the property's value when the tween starts to `end`, over `duration` seconds.
    static Tween To(Component* target, std::string_view property, float end, float duration);
};

}  // namespace engine
