#pragma once
// A control element that plays its animator's "Show" trigger after a real-time delay (longer by
// _additionalShowDelay when it had wait elements that had all shown already), and on hide plays
// "Hide" after _hideStartDelay, staying visible for _hideDuration more real seconds.
#include "engine/animation/Animator.h"
#include "game/core/screens/ScreenControlElementBase.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

class AnimatedScreenControlElement : public ScreenControlElementBase {
public:
    void TryFinishStartShow() override;
    void Show() override;
    void Hide() override;
    virtual void FinishShow();

    bool IsSkipWaitElements() const { return _isSkipWaitElements; }

    float _showDelay = 0.0f;            // real seconds
    float _additionalShowDelay = 0.0f;  // real seconds
    engine::Ref<engine::Animator> _animator;
    float _hideStartDelay = 0.0f;  // real seconds
    float _hideDuration = 0.0f;    // real seconds

    void Serialize(engine::Archive& ar);

private:
    void StopDelays();

    DelayManager::Handle _hideCoroutine;
    DelayManager::Handle _showCoroutine;
    bool _isSkipWaitElements = false;
};

}  // namespace Quorvin
