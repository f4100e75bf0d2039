/*
 * Makes a rigid body kinematic when the time scale is set to zero, and writes the saved flag back
 * when the default scale returns.
 */
#include "game/core/time/RigidbodyTimeScaleHandler.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void RigidbodyTimeScaleHandler::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void RigidbodyTimeScaleHandler::ZeroTimeScaleSet() {
    // Read before the base call, which sets the flag to true through SwitchActivity(false).
    if (engine::Rigidbody* body = _rigidbody.Get()) _prevValue = body->IsKinematic();
    TimeScaleHandler::ZeroTimeScaleSet();
}

void RigidbodyTimeScaleHandler::SwitchActivity(bool isActive) {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(isActive ? _prevValue : true);
}

}  // namespace Quorvin
