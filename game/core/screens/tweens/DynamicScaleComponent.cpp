/*
 * Subscribes a component to the events of its button listeners while it is enabled, and turns a
 * press or release into a scale tween. The two scale infos are picked in OnCreate and then read by
 * OnEnabled, OnDisabled and TweenTo, so OnCreate has to run first. Enabling and disabling both put
 * the target at the up scale.
 */
#include "game/core/screens/tweens/DynamicScaleComponent.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvin {

void DynamicComponentBase::OnEnabled() {
    for (const auto& ref : _buttonListeners) {
        ButtonListener* l = ref.Get();
        if (!l) continue;
        // The handlers capture this, so their tokens are kept for OnDisabled to remove them.
        Subscription s;
        s.listener = ref;
        s.down = l->EventPointerDown.Subscribe(this, [this] { OnPointerDown(); });
        s.click = l->EventPointerClick.Subscribe(this, [this] { OnPointerClick(); });
        s.up = l->EventPointerUp.Subscribe(this, [this] { OnPointerUp(); });
        _subscriptions.push_back(s);
    }
}

void DynamicComponentBase::OnDisabled() {
    for (const Subscription& s : _subscriptions) {
        if (ButtonListener* l = s.listener.Get()) {
            l->EventPointerDown.Unsubscribe(s.down);
            l->EventPointerClick.Unsubscribe(s.click);
            l->EventPointerUp.Unsubscribe(s.up);
        }
    }
    _subscriptions.clear();
}

engine::Transform* DynamicScaleComponent::Target() const {
    return _targetTransform ? _targetTransform.Get() : GetTransform();
}

void DynamicScaleComponent::OnCreate() {
    const VectorDynamicsSettings* settings = _scaleScriptableSettings.Get();
    // The settings object is used only when the flag is set and the reference resolves; otherwise
    // the local values apply.
    if (_shouldUseScriptableSettings && settings) {
        _upVectorInfo = settings->UpDynamicVectorInfo;
        _downVectorInfo = settings->DownDynamicVectorInfo;
    } else {
        _upVectorInfo = _upScaleLocalSettings;
        _downVectorInfo = _downScaleLocalSettings;
    }
}

void DynamicScaleComponent::OnEnabled() {
    DynamicComponentBase::OnEnabled();
    Target()->SetLocalScale(_upVectorInfo.TargetVector);
}

void DynamicScaleComponent::OnDisabled() {
    DynamicComponentBase::OnDisabled();
    // The tween is stopped before the reset, since a running one could move the scale off the up
    // vector again.
    _tweener.Kill();
    Target()->SetLocalScale(_upVectorInfo.TargetVector);
}

void DynamicScaleComponent::TweenTo(const DynamicVectorInfo& info) {
    // A release during the press tween replaces it, so that two tweens don't write the same scale.
    _tweener.Kill();
    _tweener = engine::TransformTweens::Scale(Target(), info.TargetVector, info.Duration)
                   .SetEase(info.Curve)
                   .SetUpdate(true)
                   .SetLink(this);
}

void DynamicScaleComponent::Serialize(engine::Archive& ar) {
    DynamicComponentBase::Serialize(ar);
    ar.Field("_targetTransform", _targetTransform);
    ar.Field("_shouldUseScriptableSettings", _shouldUseScriptableSettings, false);
    ar.Field("_scaleScriptableSettings", _scaleScriptableSettings);
    ar.Field("_downScaleLocalSettings", _downScaleLocalSettings);
    ar.Field("_upScaleLocalSettings", _upScaleLocalSettings);
}

}  // namespace Quorvin
