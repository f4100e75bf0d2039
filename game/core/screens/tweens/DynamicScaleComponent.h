/*
 * Splits press handling in two: the base class owns the event subscriptions and forwards Awake,
 * OnEnable and OnDisable to its own virtual hooks, and the scale class fills those hooks with
 * tweens. Subclasses that override OnEnabled or OnDisabled have to call the base version, because
 * the subscriptions are made and dropped there.
 */
#pragma once
// Press feedback: while enabled it listens to its button listeners and tweens its target's local
// scale to the down vector on press and back to the up vector on release, in real time.
#include <vector>

#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/components/ButtonListener.h"
#include "game/core/screens/tweens/VectorDynamicsSettings.h"

namespace Quorvin {

class DynamicComponentBase : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<ButtonListener>> _buttonListeners;

    void Awake() override { OnCreate(); }
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }

    virtual void OnCreate() {}
    virtual void OnEnabled();
    virtual void OnDisabled();
    virtual void OnPointerUp() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}

    void Serialize(engine::Archive& ar) { ar.Field("_buttonListeners", _buttonListeners); }

private:
    // Keeps the tokens beside the listener that issued them, so OnDisabled reaches the same
    // listeners even if _buttonListeners has changed since OnEnabled.
    struct Subscription {
        engine::Ref<ButtonListener> listener;
        engine::EventToken down = 0, up = 0, click = 0;
    };
    std::vector<Subscription> _subscriptions;
};

class DynamicScaleComponent : public DynamicComponentBase {
public:
    engine::Ref<engine::Transform> _targetTransform;
    bool _shouldUseScriptableSettings = false;
    engine::Ref<VectorDynamicsSettings> _scaleScriptableSettings;
    // By default a press shrinks the target to a scale of 0.9 in 0.1 s and a release returns it to
    // 1.0 in the same time.
    DynamicVectorInfo _downScaleLocalSettings{0.1f, engine::Vector3(0.9f)};
    DynamicVectorInfo _upScaleLocalSettings{0.1f, engine::Vector3(1.0f)};

    const DynamicVectorInfo& UpVectorInfo() const { return _upVectorInfo; }
    const DynamicVectorInfo& DownVectorInfo() const { return _downVectorInfo; }

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerDown() override { TweenTo(_downVectorInfo); }
    void OnPointerUp() override { TweenTo(_upVectorInfo); }

    void Serialize(engine::Archive& ar);

private:
    void TweenTo(const DynamicVectorInfo& info);
    engine::Transform* Target() const;

    engine::Tween _tweener;
    // Both are chosen in OnCreate, so switching _shouldUseScriptableSettings later has no effect
    // until that runs again.
    DynamicVectorInfo _upVectorInfo;
    DynamicVectorInfo _downVectorInfo;
};

}  // namespace Quorvin
