/*
 * Keeps a camera target on the ground ahead of the player, at half the distance to the enemy, and
 * feeds the camera rig an extra offset that is blended over time. InitCameraOffsets starts a timed
 * blend for the opening; when its delay ends, _isStartActive falls and Update goes on at the
 * steady speed. Both phases go through UpdateTarget, which does nothing unless both fighters and
 * their centre points exist.
 */
#include "game/battle/CameraTargetController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/Level.h"
#include "game/core/camera/CameraController.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

namespace {

// The output pointers are valid to use only when this returns true; on false one of them may still
// be set.
bool Fighters(Level* level, CharacterBase*& player, CharacterBase*& enemy) {
    player = level ? level->PlayerCharacter() : nullptr;
    enemy = level ? level->EnemyCharacter() : nullptr;
    return player && enemy && player->CenterPoint() && enemy->CenterPoint();
}

engine::Vector3 OnGround(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// The float comparison with 0 the start blend uses: relative to the value, with a floor a few
// steps above the smallest float.
bool ApproximatelyZero(float value) {
    // For a value of 1 the tolerance is 0.000001, so it is not zero; even 0.001 is not. Only 0 and
    // values close to the smallest float pass.
    const float tolerance = std::max(1e-6f * std::fabs(value), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(value) < tolerance;
}

}  // namespace

void CameraTargetController::Update() {
    const float delta = engine::Time::DeltaTime();
    if (_isStartActive) {
        _time += delta;
        // The factor is elapsed time over duration, 0.25 after a quarter of a one-second start. It
        // is applied to the offset still left, so the blend runs ahead of a straight line and
        // reaches the target at factor 1.
        UpdateTarget(delta, _startMovementDuration != 0.0f ? _time / _startMovementDuration : 1.0f);
    } else {
        UpdateTarget(delta, _cameraPositionSpeed * delta);
    }
}

void CameraTargetController::UpdateTarget(float deltaTime, float factor) {
    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
    if (!Fighters(_level.Get(), player, enemy)) return;
    const engine::Vector3 own = OnGround(player->CenterPoint()->Position());
    const engine::Vector3 theirs = OnGround(enemy->CenterPoint()->Position());
    // Fighters 6 apart give 3; fighters 2 apart give 1, which is raised to the default minimum of
    // 2.
    _distance = std::max(glm::distance(own, theirs) * 0.5f, _minDistance);
    _targetForward = player->CurrentForward();
    // With a _forwardSpeed of 0 the factor stays 0, and the direction remains the one taken in
    // InitCameraOffsets.
    const float t = std::clamp(_forwardSpeed * deltaTime, 0.0f, 1.0f);
    _currentForward += (_targetForward - _currentForward) * t;
    GetTransform()->SetPosition(OnGround(own + _currentForward * _distance));
    SetOffset(_offset + std::clamp(factor, 0.0f, 1.0f) * (TargetOffset() - _offset));
}

void CameraTargetController::SetOffset(float value) {
    _offset = value;
    if (Level* level = _level.Get())
        if (CameraController* rig = level->GetCameraController()) rig->SetAdditionalPositionOffset(value);
}

void CameraTargetController::InitCameraOffsets() {
    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
    // Without both fighters no start blend begins and a running one is left as it is.
    if (!Fighters(_level.Get(), player, enemy)) return;
    _currentForward = player->CurrentForward();
    _time = 0.0f;
    _isStartActive = true;
    // A delay left from an earlier call would otherwise end the new blend too soon.
    if (_startDelay.IsRunning()) DelayManager::Instance()->StopExecuter(_startDelay);
    _startDelay = {};
    if (ApproximatelyZero(_startMovementDuration)) {
        // A factor of 1 puts the offset on its target at once; the rig is refreshed only after it
        // has the new offset.
        UpdateTarget(1.0f, 1.0f);
        if (CameraController* rig = _level->GetCameraController()) rig->Refresh();
        _isStartActive = false;
        return;
    }
    _startDelay = DelayManager::Instance()->ExecuteInTime(
        _startMovementDuration,
        [this] {
            _startDelay = {};
            _isStartActive = false;
        },
        this);
}

void CameraTargetController::OnDestroy() {
    // The manager may already be gone when the scene is torn down, so its existence is checked
    // before Instance is called.
    if (_startDelay.IsRunning() && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_startDelay);
    _startDelay = {};
}

void CameraTargetController::Serialize(engine::Archive& ar) {
    ar.Field("_level", _level);
    ar.Field("_minDistance", _minDistance, 2.0f);
    ar.Field("_cameraPositionOffset", _cameraPositionOffset, 0.1f);
    ar.Field("_cameraPositionSpeed", _cameraPositionSpeed, 1.0f);
    ar.Field("_startMovementDuration", _startMovementDuration, 1.0f);
    ar.Field("_forwardSpeed", _forwardSpeed, 0.0f);
}

}  // namespace Quorvin
