#pragma once
// Tween shortcuts for transforms. Each tween's target is the transform, so Tweens::Kill(transform)
// finds it and the tween ends with the transform's object.
#include "engine/base/MathTypes.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;

class TransformTweens {
public:
    static Tween LocalMove(Transform* t, const Vector3& to, float duration);
    static Tween Move(Transform* t, const Vector3& to, float duration);
    // One axis (0 x, 1 y, 2 z) of the local or world position; the other axes stay free.
    static Tween LocalMoveAxis(Transform* t, int axis, float to, float duration);
    static Tween MoveAxis(Transform* t, int axis, float to, float duration);
    static Tween Scale(Transform* t, const Vector3& to, float duration);
    static Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to), duration); }
    static Tween LocalRotate(Transform* t, const Quaternion& to, float duration);
    static Tween Rotate(Transform* t, const Quaternion& to, float duration);
    // Local Euler angle (degrees) about one axis, unwrapped: 0 -> 720 turns twice.
    static Tween LocalEulerAxis(Transform* t, int axis, float toDegrees, float duration);
};

}  // namespace engine
