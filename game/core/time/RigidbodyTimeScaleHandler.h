#pragma once
// Freezes a rigid body (kinematic) while the time is stopped and gives it back its own kinematic
// flag afterwards. An empty `_rigidbody` takes the body on the same object.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/time/TimeScaleHandler.h"

namespace Quorvin {

class RigidbodyTimeScaleHandler : public TimeScaleHandler {
public:
    void Awake() override;
    void ZeroTimeScaleSet() override;
    void SwitchActivity(bool isActive) override;

    void Serialize(engine::Archive& ar) { ar.Field("_rigidbody", _rigidbody); }

    engine::Ref<engine::Rigidbody> _rigidbody;

private:
    bool _prevValue = false;
};

}  // namespace Quorvin
