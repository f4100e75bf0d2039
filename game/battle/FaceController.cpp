/*
 * Tracks which face type a fighter shows and holds at most one pending return to the face before
 * it. Each real change of face passes through StopReturn, so a newer face drops the older timer.
 */
#include "game/battle/FaceController.h"

#include "game/core/services/DelayManager.h"

namespace Quorvin {

std::shared_ptr<engine::Material> FaceSettings::FaceByType(FaceType type) const {
    for (const FaceInfo& info : _faceInfos)
        if (info.FaceType == type) return info.Face;
    return nullptr;
}

void FaceController::StopReturn() {
    if (_delayedRefreshFace.IsRunning() && DelayManager::HasInstance())
        DelayManager::Instance()->StopExecuter(_delayedRefreshFace);
    _delayedRefreshFace = {};
}

void FaceController::RefreshFace(FaceType face) {
    StopReturn();
    _currentFaceType = face;
}

void FaceController::RefreshFace(FaceType face, float duration) {
    if (face == _currentFaceType) return;  // a running timed face is not extended
    // Read before the call below overwrites it: Idle, then Hit for 0.5 seconds, stores Idle as the
    // face to return to.
    const FaceType back = _currentFaceType;
    RefreshFace(face);
    _delayedRefreshFace = DelayManager::Instance()->ExecuteInTime(
        duration,
        [this, back] {
            _delayedRefreshFace = {};
            _currentFaceType = back;
        },
        this);
}

void FaceController::Dispose() { StopReturn(); }

}  // namespace Quorvin
