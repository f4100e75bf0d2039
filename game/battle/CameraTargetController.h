#pragma once
// A look-ahead point for the level camera: every frame it sits ahead of the player's fighter, along
// the player's smoothed facing, by half the fighters' distance on the ground (at least
// `_minDistance`), and pulls the camera rig back by `_cameraPositionOffset` per unit of distance
// above the minimum, blended in at `_cameraPositionSpeed` (or over `_startMovementDuration` after
// InitCameraOffsets). It does nothing until its level holds both fighters.
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"

namespace Quorvin {

class Level;

class CameraTargetController : public engine::MonoBehaviour {
public:
    void Initialize() { InitCameraOffsets(); }
    // Takes the player's facing and starts the start blend (at once when its duration is 0).
    void InitCameraOffsets();
    void Dispose() { SetEnabled(false); }
    void Update() override;
    void OnDestroy() override;
    // `factor` (clamped to 0..1) is the share of the way from the present pull-back to the target.
    void UpdateTarget(float deltaTime, float factor);

    float Offset() const { return _offset; }
    // Also moves the level's camera rig back by that much.
    void SetOffset(float value);
    float TargetOffset() const { return (_distance - _minDistance) * _cameraPositionOffset; }
    float Distance() const { return _distance; }
    bool IsStartActive() const { return _isStartActive; }
    const engine::Vector3& CurrentForward() const { return _currentForward; }

    void Serialize(engine::Archive& ar);

    engine::Ref<Level> _level;
    float _minDistance = 2.0f;
    float _cameraPositionOffset = 0.1f;
    float _cameraPositionSpeed = 1.0f;
    float _startMovementDuration = 1.0f;
    float _forwardSpeed = 0.0f;

private:
    bool _isStartActive = false;
    float _time = 0.0f;
    float _distance = 0.0f;
    float _offset = 0.0f;
    engine::Vector3 _targetForward{0.0f};
    engine::Vector3 _currentForward{0.0f};
    engine::RoutineHandle _startDelay;
};

}  // namespace Quorvin
