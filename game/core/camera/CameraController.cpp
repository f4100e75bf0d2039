/*
 * Moves a camera after a target using presets that give offset, angle, speeds and update phase.
 * Choosing a preset changes the stored offsets, at once or through tweens, while the per-frame
 * update separately pulls the transform towards the pose derived from them. A switch is therefore
 * smoothed twice: by its tweens and by the follow speeds. Shake is added on top of the followed
 * position, and size changes run on a tween of their own. Without a current preset the per-frame
 * update does nothing.
 */
#include "game/core/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/Random.h"
#include "engine/base/VectorMath.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/services/DelayManager.h"
#include "game/core/utils/VectorUtills.h"

namespace Quorvin {

namespace {
using engine::Quaternion;
using engine::Vector3;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Euler angles in [0, 360), as the rotation offsets are added in.
Vector3 Euler360(const Quaternion& q) {
    // fmod keeps the sign, so -30 stays -30 and is then lifted to 330, while 370 becomes 10.
    Vector3 e = engine::quat::EulerAngles(q);
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) e[i] += 360.0f;
    }
    return e;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void CameraController::Awake() {
    ResetDefault();
    // Without this setup the camera stays put until a preset is chosen from outside.
    if (!shouldSetupAwake) return;
    currentLookTarget = defaultLookTarget;
    currentTarget = defaultTarget;
    currentControlledPositionAxis = defaultControlPositionAxis;
    currentControlledRotationAxis = defaultControlRotationAxis;
    SetNewCameraInfo(defaultCameraType);
    // These two offsets describe the present pose and last only if no preset was found; otherwise
    // Refresh overwrites them.
    targetRotationOffset = Rotation();
    targetPositionOffset = Position() - CurrentTargetPosition();
    // Snaps to the preset's pose, so the scene does not open with the camera gliding into place.
    Refresh();
}

// --- presets -------------------------------------------------------------------------------

void CameraController::SetNewCameraInfo(const std::string& type, Callback switchCallback,
                                        Callback setupCallback, bool isForce) {
    // The first preset with this type wins. For an unknown type nothing changes and neither
    // callback is run.
    for (const CameraInfo& info : cameraInfos)
        if (info.Type == type) {
            SetNewCameraInfo(info, std::move(switchCallback), std::move(setupCallback), isForce);
            return;
        }
}

void CameraController::SetNewCameraInfo(const CameraInfo& info, Callback switchCallback,
                                        Callback setupCallback, bool isForce) {
    // Recorded before the current preset is replaced, since ApplyNewSettings uses it to look up
    // special settings for the pair. Choosing the same preset again makes it its own predecessor.
    if (currentCameraInfo) prevCameraType = currentCameraInfo->Type;
    currentCameraInfo = info;
    ApplyNewSettings(isForce, std::move(switchCallback), std::move(setupCallback));
}

// Clears what a preset's setup may have added, so it does not leak into the next one. The follow
// target and the controlled rotation axes are kept.
void CameraController::ResetDefault() {
    currentLookTarget = nullptr;
    SetAdditionalPositionOffset(0.0f);
    additionalPositionOffsetVector = Vector3(0.0f);
    useLookForward = false;
    useTargetForwardForPosition = false;
    currentControlledPositionAxis = defaultControlPositionAxis;
}

void CameraController::StopSwitch() {
    // This also runs from Dispose, when the manager may be gone; asking for its instance unchecked
    // could create one.
    if (DelayManager::HasInstance()) {
        DelayManager::Instance()->StopExecuter(switchTimer);
        DelayManager::Instance()->StopExecuter(speedsCall);
    }
    // Callbacks of the cancelled switch are not run. The offsets stay wherever the tweens had
    // brought them, so the next switch starts from there without a jump. The size tween is left
    // running.
    switchTimer = {};
    speedsCall = {};
    positionTween.Kill();
    rotationTween.Kill();
    followSpeedTween.Kill();
    lookSpeedTween.Kill();
}

void CameraController::ApplyNewSettings(bool isForce, Callback switchCallback, Callback setupCallback) {
    // Has to come before the setup callback, which may then choose a look target, extra offsets or
    // target-forward mode for this preset.
    ResetDefault();
    const CameraInfo& info = *currentCameraInfo;
    if (isForce) {
        StopSwitch();
        // Runs before the offsets are assigned, so the preset's values win over an offset that
        // SetCurrentTarget works out inside the callback.
        if (setupCallback) setupCallback();
        currentFollowSpeed = info.FollowSpeed;
        currentLookSpeed = info.LookSpeed;
        // Only the goal jumps here; the transform still approaches it at the follow and look
        // speeds.
        targetRotationOffset = engine::quat::Euler(info.Angle);
        targetPositionOffset = info.PositionOffset;
        if (switchCallback) switchCallback();
        return;
    }

    StopSwitch();
    float duration = info.switchDuration;
    currentFollowSpeed = info.FollowSpeed;
    currentLookSpeed = info.LookSpeed;
    // Arriving from one of the listed presets swaps in a special duration and special speeds.
    // CompleteSwitch later brings the speeds to the preset's normal ones.
    if (Contains(info.SwitchSettings.PrevCameraTypes, prevCameraType)) {
        duration = info.SwitchSettings.SwitchDuration;
        currentFollowSpeed = info.SwitchSettings.SwitchFollowSpeed;
        currentLookSpeed = info.SwitchSettings.SwitchLookSpeed;
    }
    if (setupCallback) setupCallback();
    // Changes at the start of the switch, not at its end; from here on CameraSize reads and writes
    // the value of the new projection.
    if (engine::Camera* camera = currentCamera.Get()) camera->SetOrthographic(info.IsOrtographic);

    // Worked out after the setup callback so that its changes count. The result is fixed for the
    // whole switch: a target that turns meanwhile does not move the end point.
    const Vector3 endOffset = CalculatePositionOffset(info.PositionOffset, info.SwitchAxis);
    positionTween = engine::Tweens::To<Vector3>([this] { return targetPositionOffset; },
                                                [this](const Vector3& v) { targetPositionOffset = v; },
                                                endOffset, duration)
                        .SetEase(info.SwitchPositionCurve)
                        .SetUpdate(info.UseUnscaledSwitch)
                        .SetLink(this);

    const Quaternion endRotation = engine::quat::Euler(info.Angle);
    // The lerp needs a fixed start. Reading the live offset at each step would compound the
    // progress and bend the curve. The start is shared between both lambdas so that OnStart can
    // refresh it to the value at the moment the tween begins.
    auto startRotation = std::make_shared<Quaternion>(targetRotationOffset);
    rotationTween = engine::Tweens::Float(0.0f, 1.0f, duration,
                                          [this, startRotation, endRotation](float t) {
                                              targetRotationOffset =
                                                  engine::quat::Lerp(*startRotation, endRotation, t);
                                          })
                        .SetEase(info.SwitchRotationCurve)
                        .SetUpdate(info.UseUnscaledSwitch)
                        .SetLink(this)
                        .OnStart([this, startRotation] { *startRotation = targetRotationOffset; });

    // This timer, not the tweens, decides when the switch counts as finished.
    switchTimer = DelayManager::Instance()->ExecuteInTime(
        duration, [this, switchCallback = std::move(switchCallback)] { CompleteSwitch(switchCallback); },
        this);
}

void CameraController::CompleteSwitch(Callback switchCallback) {
    // Cleared first, so IsSwitching is already false when the callback runs.
    switchTimer = {};
    const CameraInfo& info = *currentCameraInfo;
    // With no smoothing time the normal speeds land one frame later; otherwise both speeds ease
    // from their switch values over that time.
    if (engine::Mathf::Approximately(info.SmoothSpeedsChangeDurationAfterSwitch, 0.0f)) {
        // Copied because the call runs a frame later and should not read the preset again by then.
        const float follow = info.FollowSpeed;
        const float look = info.LookSpeed;
        speedsCall = DelayManager::Instance()->ExecuteInOneFrame(
            [this, follow, look] {
                speedsCall = {};
                currentFollowSpeed = follow;
                currentLookSpeed = look;
            },
            this);
    } else {
        const float d = info.SmoothSpeedsChangeDurationAfterSwitch;
        followSpeedTween =
            engine::Tweens::To<float>([this] { return currentFollowSpeed; },
                                      [this](const float& v) { currentFollowSpeed = v; }, info.FollowSpeed, d)
                .SetEase(info.SmoothSpeedsChangeCurve)
                .SetUpdate(info.UseUnscaledSwitch)
                .SetLink(this);
        lookSpeedTween =
            engine::Tweens::To<float>([this] { return currentLookSpeed; },
                                      [this](const float& v) { currentLookSpeed = v; }, info.LookSpeed, d)
                .SetEase(info.SmoothSpeedsChangeCurve)
                .SetUpdate(info.UseUnscaledSwitch)
                .SetLink(this);
    }
    // Last on purpose: the callback may start another switch, whose StopSwitch then cancels the
    // speed changes scheduled above. Called earlier, it would have those changes land on the new
    // preset.
    if (switchCallback) switchCallback();
}

bool CameraController::IsSwitching() const {
    // The easing of speeds after a switch no longer counts, and a forced switch never does.
    return switchTimer.IsRunning();
}

void CameraController::Refresh() {
    if (!currentCameraInfo) return;
    // The offset must be in place first, because TargetPosition is computed from it; the same goes
    // for the rotation below.
    targetPositionOffset = currentCameraInfo->PositionOffset;
    SetPosition(TargetPosition());
    targetRotationOffset = engine::quat::Euler(currentCameraInfo->Angle);
    SetRotation(TargetRotation());
}

void CameraController::Dispose() {
    // Covers the preset switch only, so the size tween needs its own kill.
    StopSwitch();
    sizeTween.Kill();
}

// --- shake and size ------------------------------------------------------------------------

void CameraController::Shake(Callback callback) {
    Shake(defaultShakeInfo, std::move(callback));
}

void CameraController::Shake(const CameraShakeInfo& shakeInfo, Callback callback) {
    // A copy, since the update counts its duration and amount down. Starting a shake during
    // another one replaces it, and the earlier callback is dropped without being run.
    currentShakeInfo = shakeInfo;
    isShake = true;
    shakeCallback = std::move(callback);
}

void CameraController::BreakShake() {
    isShake = false;
    // A value that is not positive keeps the update out of its shaking branch.
    currentShakeInfo.Duration = -1.0f;
    // Moved out and cleared before the call, so a callback that starts a new shake does not have
    // its own callback wiped.
    Callback cb = std::move(shakeCallback);
    shakeCallback = {};
    if (cb) cb();
}

void CameraController::SwitchSize(const TweenInfo& info, Callback callback, bool isForce) {
    if (isForce) {
        SetCameraSize(info.Value);
        if (callback) callback();
        return;
    }
    sizeTween.Kill();
    // Starts from the current size, so a resize that interrupts another goes on from where that
    // one stood.
    sizeTween =
        engine::Tweens::To<float>([this] { return CameraSize(); },
                                  [this](const float& v) { SetCameraSize(v); }, info.Value, info.Duration)
            .SetEase(info.Curve)
            .SetLink(this)
            .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
            });
}

float CameraController::CameraSize() const {
    engine::Camera* camera = currentCamera.Get();
    // Without a camera the size reads as 0, and SetCameraSize does nothing.
    if (!camera) return 0.0f;
    return camera->Orthographic() ? camera->OrthographicSize() : camera->FieldOfView();
}

void CameraController::SetCameraSize(float size) {
    engine::Camera* camera = currentCamera.Get();
    if (!camera) return;
    if (camera->Orthographic())
        camera->SetOrthographicSize(size);
    else
        camera->SetFieldOfView(size);
}

// --- derived values ------------------------------------------------------------------------

Vector3 CameraController::Position() const {
    // The preset chooses between world and local space; with no preset it is world. All four pose
    // accessors must use the same test, or the follow would mix the two spaces.
    const bool global = !currentCameraInfo || currentCameraInfo->useGlobal;
    return global ? GetTransform()->Position() : GetTransform()->LocalPosition();
}

void CameraController::SetPosition(const Vector3& p) {
    const bool global = !currentCameraInfo || currentCameraInfo->useGlobal;
    if (global)
        GetTransform()->SetPosition(p);
    else
        GetTransform()->SetLocalPosition(p);
}

Quaternion CameraController::Rotation() const {
    const bool global = !currentCameraInfo || currentCameraInfo->useGlobal;
    return global ? GetTransform()->Rotation() : GetTransform()->LocalRotation();
}

void CameraController::SetRotation(const Quaternion& q) {
    const bool global = !currentCameraInfo || currentCameraInfo->useGlobal;
    if (global)
        GetTransform()->SetRotation(q);
    else
        GetTransform()->SetLocalRotation(q);
}

void CameraController::SetCurrentTarget(engine::Transform* target) {
    currentTarget = target;
    const Vector3 targetPos = target ? target->Position() : Vector3(0.0f);
    // A scale close to zero is treated as 1 to avoid dividing by it.
    const float s = std::fabs(scale) > 1e-6f ? scale : 1.0f;
    // Inverse of TargetPosition, so that changing the target causes no jump. With the target at
    // the origin, the camera at (0, 10, -10) and a scale of 2, the offset is (0, 5, -5), which
    // scales back to the same place as long as no extra offsets are set.
    targetPositionOffset = (GetTransform()->Position() - targetPos) / s;
}

Vector3 CameraController::CurrentTargetPosition() const {
    engine::Transform* target = currentTarget.Get();
    return target ? target->Position() : Vector3(0.0f);
}

Vector3 CameraController::CameraForward() const {
    if (engine::Camera* camera = currentCamera.Get()) return camera->GetTransform()->Forward();
    return GetTransform()->Forward();
}

void CameraController::SetAdditionalPositionOffset(float value) {
    additionalOffset = value;
    // The direction is taken at this moment and does not turn with the camera later. A value of 2
    // with forward (0, 0, 1) gives (0, 0, -2), so a positive value moves the camera back.
    additionalForwardOffsetVector = CameraForward() * -value;
}

void CameraController::SetUseTargetForwardForPosition(bool on) {
    useTargetForwardForPosition = on;
    // With a target, turning this on rewrites the stored offset to lie behind it. Turning it off
    // keeps the rewritten offset.
    if (on)
        targetPositionOffset = CalculatePositionOffset(
            targetPositionOffset, currentCameraInfo ? currentCameraInfo->SwitchAxis : VectorAxis::All);
}

Vector3 CameraController::CalculatePositionOffset(const Vector3& offset) const {
    engine::Transform* target = currentTarget.Get();
    // The plain case, also used when target-forward mode is on but there is no target.
    if (!useTargetForwardForPosition || !target)
        return offset + additionalForwardOffsetVector + additionalPositionOffsetVector;
    // The full length of the offset, height included, becomes the distance behind the target.
    // Offset (0, 3, -4) has length 5, so with target forward (0, 0, 1) the result is (0, 3, -5).
    // The extra offset vector plays no part in this mode.
    const float distance =
        engine::vec3::Magnitude(offset) + engine::vec3::Magnitude(additionalForwardOffsetVector);
    return Vector3(0.0f, offset.y, 0.0f) - target->Forward() * distance;
}

Vector3 CameraController::CalculatePositionOffset(const Vector3& offset, VectorAxis axis) const {
    return VectorUtills::CorrectAxis(axis, CalculatePositionOffset(offset));
}

Vector3 CameraController::TargetPosition() const {
    // The scale stretches the offset only, not the target's own position.
    return CurrentTargetPosition() + CalculatePositionOffset(targetPositionOffset) * scale;
}

Vector3 CameraController::TargetRotationOffset() const {
    return Euler360(targetRotationOffset) + additionalRotationOffset;
}

Vector3 CameraController::LookDirection() const {
    // Needs a look target; TargetRotation checks for one before it gets here.
    Vector3 d = currentLookTarget.Get()->Position() - GetTransform()->Position();
    // When camera and target nearly coincide there is no usable direction. The small push along -z
    // turns (0, 0, 0) into (0, 0, -0.001) at the default correction, which still defines a
    // rotation.
    if (std::fabs(d.x) < 0.01f && std::fabs(d.y) < 0.01f && std::fabs(d.z) < 0.01f)
        d += Vector3(0.0f, 0.0f, -1.0f) * lookTargetCorrectionOffset;
    return d;
}

Quaternion CameraController::TargetRotation() const {
    engine::Transform* look = currentLookTarget.Get();
    if (!look) return engine::quat::Euler(TargetRotationOffset());
    // Takes over the way the look target faces instead of turning towards it; the preset's angle
    // is not added here.
    if (useLookForward)
        return engine::quat::Euler(
            VectorUtills::CorrectAxis(currentControlledRotationAxis, Euler360(look->Rotation())) +
            additionalRotationOffset);
    const Vector3 lookEuler = Euler360(engine::quat::LookRotation(LookDirection()));
    // Angles are added axis by axis and may pass 360: a yaw of 350 plus an offset of 20 gives 370,
    // the same turn as 10.
    return engine::quat::Euler(VectorUtills::CorrectAxis(currentControlledRotationAxis, lookEuler) +
                               TargetRotationOffset());
}

// --- per-frame follow ----------------------------------------------------------------------

void CameraController::Update() {
    RunUpdate(CameraUpdateType::Default);
}
void CameraController::LateUpdate() {
    RunUpdate(CameraUpdateType::Late);
}
void CameraController::FixedUpdate() {
    RunUpdate(CameraUpdateType::Fixed);
}

void CameraController::RunUpdate(CameraUpdateType phase) {
    // Each of the three engine callbacks ends up here, but only the phase named by the preset
    // moves the camera, so it is not moved twice in a frame.
    if (!currentCameraInfo || currentCameraInfo->UpdateType != phase) return;
    if (phase == CameraUpdateType::Fixed) {
        // The fixed phase uses its own step for both values and ignores the preset's unscaled-time
        // flags.
        const float step = engine::Time::FixedDeltaTime();
        UpdateCamera(step, step);
        return;
    }
    const float follow = currentCameraInfo->IsUnscaleFollowTime ? engine::Time::UnscaledDeltaTime()
                                                                : engine::Time::DeltaTime();
    const float look =
        currentCameraInfo->IsUnscaleLookTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    UpdateCamera(follow, look);
}

void CameraController::UpdateCamera(float followDeltaTime, float lookDeltaTime) {
    if (!currentCameraInfo) return;
    const CameraInfo& info = *currentCameraInfo;
    if (info.ShouldClampDeltaTime) {
        // Limits the effect of a hitch: if the range ends at 0.05, a frame of 0.3 s counts as 0.05
        // s. The shake below takes its time unclamped.
        followDeltaTime = info.ClampFollowDeltaTime.Clamp(followDeltaTime);
        lookDeltaTime = info.ClampLookDeltaTime.Clamp(lookDeltaTime);
    }
    // Covers a share of the remaining way: 0.02 s at speed 5 moves a tenth of it. The share is
    // capped at 1, so a long frame arrives at the goal instead of overshooting it.
    SetPosition(
        engine::vec3::Lerp(Position(), TargetPosition(), Clamp01(followDeltaTime * currentFollowSpeed)));
    // Computed after the move, so a look target is aimed at from the new position.
    SetRotation(engine::quat::Slerp(Rotation(), TargetRotation(), Clamp01(lookDeltaTime * currentLookSpeed)));

    if (currentShakeInfo.Duration > 0.0f) {
        engine::Transform* t = GetTransform();
        // Applied after the follow step, which would otherwise smooth it away; on later frames the
        // follow pulls the displacement back.
        t->SetLocalPosition(t->LocalPosition() +
                            engine::Random::InsideUnitSphere() * currentShakeInfo.Amount);
        const float dt =
            currentShakeInfo.IsUnscale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        currentShakeInfo.Duration -= dt;
        // The strength fades separately from the time: at 0.5 with a decrease factor of 1, a frame
        // of 0.02 s leaves 0.48. It stops at 0.
        currentShakeInfo.Amount =
            std::max(0.0f, currentShakeInfo.Amount - dt * currentShakeInfo.DecreaseFactor);
    } else if (isShake) {
        // Reached on the first update after the time has run out, which is when the shake's
        // callback fires.
        BreakShake();
    }
}

// Stores the authored setup only; current offsets, speeds and a running shake are runtime state.
void CameraController::Serialize(engine::Archive& ar) {
    ar.Field("shouldSetupAwake", shouldSetupAwake, true);
    ar.Field("defaultCameraType", defaultCameraType, std::string());
    ar.Field("shouldSetNewInfoInUpdate", shouldSetNewInfoInUpdate, false);
    ar.Field("defaultTarget", defaultTarget);
    ar.Field("defaultLookTarget", defaultLookTarget);
    ar.Field("defaultControlPositionAxis", defaultControlPositionAxis, VectorAxis::All);
    ar.Field("defaultControlRotationAxis", defaultControlRotationAxis, VectorAxis::All);
    ar.Field("cameraInfos", cameraInfos);
    ar.Field("currentCamera", currentCamera);
    ar.Field("lookTargetCorrectionOffset", lookTargetCorrectionOffset, 0.001f);
    ar.Field("defaultShakeInfo", defaultShakeInfo);
}

// --- helpers -------------------------------------------------------------------------------

namespace {
// The current level's camera, else the engine's main camera (a level run without the game's
// services).
engine::Transform* MainCameraTransform() {
    engine::Camera* camera = nullptr;
    // Asked only if it exists, so that looking for a camera does not create the container. A
    // container without a main camera also falls through to the engine's.
    if (GameContainer::HasInstance()) camera = GameContainer::Instance()->MainCamera();
    if (!camera) camera = engine::Camera::Main();
    return camera ? camera->GetTransform() : nullptr;
}
}  // namespace

void LookAtCameraObject::Start() {
    // A target that is already assigned is kept; the main camera is just the fallback.
    if (!lookTarget) lookTarget = MainCameraTransform();
}

void LookAtCameraObject::Update() {
    if (!lookTarget) lookTarget = MainCameraTransform();  // none yet when it first ran
    if (engine::Transform* target = lookTarget.Get()) GetTransform()->LookAt(target->Position());
}

namespace CommonCamera::Example {
void CameraTestController::Refresh() {
    if (CameraController* c = controller.Get()) c->SetNewCameraInfo(cameraType);
}
void CameraTestController::Shake() {
    if (CameraController* c = controller.Get()) c->Shake();
}
}  // namespace CommonCamera::Example

}  // namespace Quorvin
