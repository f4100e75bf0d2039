#include "game/battle/FaceController.h"

#include "game/core/services/DelayManager.h"

namespace Quorvin {

void FaceController::RefreshFace(FaceType face) {
    if (_returnDelay.IsRunning()) DelayManager::Instance()->StopExecuter(_returnDelay);
    _returnDelay = {};
    _currentFace = face;
}

void FaceController::RefreshFace(FaceType face, float duration) {
    // A face still waiting to return hands its return face on, so Hit after Hit goes back to Idle.
    const FaceType back = _returnDelay.IsRunning() ? _returnFace : _currentFace;
    RefreshFace(face);
    _returnFace = back;
    _returnDelay = DelayManager::Instance()->ExecuteInTime(
        duration, [this] {
            _returnDelay = {};
            _currentFace = _returnFace;
        },
        this);
}

void FaceController::Dispose() {
    if (_returnDelay.IsRunning()) DelayManager::Instance()->StopExecuter(_returnDelay);
    _returnDelay = {};
}

}  // namespace Quorvin
