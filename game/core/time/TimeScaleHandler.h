#pragma once
// Scene component that reacts when the time scale is set to 0 and back to 1 at once (tweened
// changes raise nothing). It listens only while enabled.
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class TimeScaleHandler : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DefaultTimeScaleSet();
    virtual void ZeroTimeScaleSet();
    virtual void SwitchActivity(bool /*isActive*/) {}

    bool WasZero() const { return _wasZero; }

protected:
    bool _wasZero = false;
};

}  // namespace Quorvin
