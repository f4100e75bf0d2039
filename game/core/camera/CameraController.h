#pragma once
// The level's camera rig. It follows a target at the current preset's offset and turns to the
// preset's angle (or toward a look target), each smoothed per frame by its own speed, in the
// frame phase the preset names. A preset is applied at once (forced) or by a tweened switch that
// moves the offsets along curves, may use special speeds when coming from given presets, and
// eases the speeds back afterwards. The rig also shakes and changes the camera's size.
// Dispose (the level disposes its rig) ends every tween and pending call; a forced switch also
// ends a pending tweened one, whose callback then never runs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/camera/CameraInfo.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Quorvin {

class CameraController : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override { Dispose(); }

    void SetNewCameraInfo(const std::string& type, Callback switchCallback = {}, Callback setupCallback = {},
                          bool isForce = false);
    void SetNewCameraInfo(const CameraInfo& info, Callback switchCallback = {}, Callback setupCallback = {},
                          bool isForce = false);
    void Refresh();

    void Shake(Callback callback = {});
    void Shake(const CameraShakeInfo& shakeInfo, Callback callback = {});
    void BreakShake();
    bool IsShaking() const { return isShake; }

    void SwitchSize(const TweenInfo& info, Callback callback = {}, bool isForce = false);

    void Initialize() {}
    void Dispose();

    // --- properties ---
    engine::Camera* CurrentCamera() const { return currentCamera.Get(); }
    const CameraInfo* CurrentCameraInfo() const { return currentCameraInfo ? &*currentCameraInfo : nullptr; }
    const std::string& PrevCameraType() const { return prevCameraType; }
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& p);
    engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& q);
    engine::Transform* CurrentTarget() const { return currentTarget.Get(); }
    // Keeps the camera's place: the offset becomes (rig - new target) / Scale.
    void SetCurrentTarget(engine::Transform* target);
    engine::Vector3 CurrentTargetPosition() const;
    engine::Transform* CurrentLookTarget() const { return currentLookTarget.Get(); }
    void SetCurrentLookTarget(engine::Transform* target) { currentLookTarget = target; }
    bool UseLookForward() const { return useLookForward; }
    void SetUseLookForward(bool on) { useLookForward = on; }
    engine::Vector3 AdditionalRotationOffset() const { return additionalRotationOffset; }
    void SetAdditionalRotationOffset(const engine::Vector3& euler) { additionalRotationOffset = euler; }
    float Scale() const { return scale; }
    void SetScale(float s) { scale = s; }
    VectorAxis CurrentControlledPositionAxis() const { return currentControlledPositionAxis; }
    void SetCurrentControlledPositionAxis(VectorAxis a) { currentControlledPositionAxis = a; }
    VectorAxis CurrentControlledRotationAxis() const { return currentControlledRotationAxis; }
    void SetCurrentControlledRotationAxis(VectorAxis a) { currentControlledRotationAxis = a; }
    float AdditionalPositionOffset() const { return additionalOffset; }
    // A pull-back along the current view direction, fixed when set.
    void SetAdditionalPositionOffset(float value);
    engine::Vector3 AdditionalPositionOffsetVector() const { return additionalPositionOffsetVector; }
    void SetAdditionalPositionOffsetVector(const engine::Vector3& v) { additionalPositionOffsetVector = v; }
    float CameraSize() const;
    void SetCameraSize(float size);
    bool UseTargetForwardForPosition() const { return useTargetForwardForPosition; }
    void SetUseTargetForwardForPosition(bool on);
    engine::Vector3 TargetPosition() const;
    engine::Quaternion TargetRotation() const;
    engine::Vector3 TargetPositionOffset() const { return targetPositionOffset; }
    engine::Quaternion TargetRotationOffsetQuaternion() const { return targetRotationOffset; }
    float CurrentFollowSpeed() const { return currentFollowSpeed; }
    float CurrentLookSpeed() const { return currentLookSpeed; }
    bool IsSwitching() const;

    void UpdateCamera(float followDeltaTime, float lookDeltaTime);

    void Serialize(engine::Archive& ar);

    // --- settings (from the scene) ---
    bool shouldSetupAwake = true;
    std::string defaultCameraType;
    bool shouldSetNewInfoInUpdate = false;
    engine::Ref<engine::Transform> defaultTarget;
    engine::Ref<engine::Transform> defaultLookTarget;
    VectorAxis defaultControlPositionAxis = VectorAxis::All;
    VectorAxis defaultControlRotationAxis = VectorAxis::All;
    std::vector<CameraInfo> cameraInfos;
    engine::Ref<engine::Camera> currentCamera;
    float lookTargetCorrectionOffset = 0.001f;
    CameraShakeInfo defaultShakeInfo = CameraShakeInfo::Default();

private:
    void ApplyNewSettings(bool isForce, Callback switchCallback, Callback setupCallback);
    void ResetDefault();
    void StopSwitch();
    void CompleteSwitch(Callback switchCallback);
    engine::Vector3 CalculatePositionOffset(const engine::Vector3& offset) const;
    engine::Vector3 CalculatePositionOffset(const engine::Vector3& offset, VectorAxis axis) const;
    engine::Vector3 TargetRotationOffset() const;
    engine::Vector3 LookDirection() const;
    void RunUpdate(CameraUpdateType phase);
    engine::Vector3 CameraForward() const;

    CameraShakeInfo currentShakeInfo{-1.0f, 0.0f, 0.0f, false};
    Callback shakeCallback;
    bool isShake = false;

    engine::Tween sizeTween;
    engine::RoutineHandle switchTimer;
    engine::RoutineHandle speedsCall;
    engine::Tween positionTween;
    engine::Tween rotationTween;
    engine::Tween followSpeedTween;
    engine::Tween lookSpeedTween;

    std::optional<CameraInfo> currentCameraInfo;
    engine::Ref<engine::Transform> currentTarget;
    engine::Quaternion targetRotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 targetPositionOffset{0.0f};
    float currentFollowSpeed = 0.0f;
    float currentLookSpeed = 0.0f;
    engine::Vector3 additionalForwardOffsetVector{0.0f};
    float additionalOffset = 0.0f;
    std::string prevCameraType;
    bool useTargetForwardForPosition = false;

    engine::Ref<engine::Transform> currentLookTarget;
    bool useLookForward = false;
    engine::Vector3 additionalRotationOffset{0.0f};
    float scale = 1.0f;
    VectorAxis currentControlledPositionAxis = VectorAxis::All;
    VectorAxis currentControlledRotationAxis = VectorAxis::All;
    engine::Vector3 additionalPositionOffsetVector{0.0f};
};

// Turns its object to look at a target; without one it takes the main camera (the current
// level's, else the engine's), trying again every frame until there is one.
class LookAtCameraObject : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    engine::Transform* LookTarget() const { return lookTarget.Get(); }
    void SetLookTarget(engine::Transform* t) { lookTarget = t; }
    void Serialize(engine::Archive& ar) { ar.Field("lookTarget", lookTarget); }

    engine::Ref<engine::Transform> lookTarget;
};

namespace CommonCamera::Example {
// A scene helper for trying presets and shakes by hand.
class CameraTestController : public engine::MonoBehaviour {
public:
    void Refresh();
    void Shake();
    void Serialize(engine::Archive& ar) {
        ar.Field("controller", controller);
        ar.Field("cameraType", cameraType, std::string());
    }

    engine::Ref<CameraController> controller;
    std::string cameraType;
};
}  // namespace CommonCamera::Example

}  // namespace Quorvin
