/*
 * Builds tweens that move, scale or rotate a transform, whole or along one axis. A builder pairs a
 * getter and a setter over the same Transform pointer, passes them to Tweens::To and makes the
 * transform the tween's target. The getter is read when the tween starts, not when it is built.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace engine {
namespace {
// An index outside 0 to 2 goes to the nearest end, 5 to 2 and -1 to 0, so the component access
// stays in range.
int Axis(int axis) {
    return std::clamp(axis, 0, 2);
}

// Keeps the handle of a tween whose transform is missing harmless: a zero-length tween with
// no setter.
Tween Nothing() {
    // Float wraps the null function and skips the call, so callers can chain settings on the
    // result as on a real tween.
    return Tweens::Float(0.0f, 0.0f, 0.0f, nullptr);
}
}  // namespace

Tween TransformTweens::LocalMove(Transform* t, const Vector3& to, float duration) {
    if (!t) return Nothing();
    // The lambdas keep a raw pointer. The link made by SetTarget ends the tween with the object,
    // and a later SetLink replaces that link.
    return Tweens::To<Vector3>([t] { return t->LocalPosition(); },
                               [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration)
        .SetTarget(t);
}

Tween TransformTweens::Move(Transform* t, const Vector3& to, float duration) {
    if (!t) return Nothing();
    return Tweens::To<Vector3>([t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); },
                               to, duration)
        .SetTarget(t);
}

Tween TransformTweens::LocalMoveAxis(Transform* t, int axis, float to, float duration) {
    if (!t) return Nothing();
    const int a = Axis(axis);
    return Tweens::To<float>([t, a] { return t->LocalPosition()[a]; },
                             [t, a](const float& v) {
                                 // Reads the position again on each step and replaces one
                                 // component, so an x tween and a y tween can run together without
                                 // undoing each other.
                                 Vector3 p = t->LocalPosition();
                                 p[a] = v;
                                 t->SetLocalPosition(p);
                             },
                             to, duration)
        .SetTarget(t);
}

Tween TransformTweens::MoveAxis(Transform* t, int axis, float to, float duration) {
    if (!t) return Nothing();
    const int a = Axis(axis);
    return Tweens::To<float>([t, a] { return t->Position()[a]; },
                             [t, a](const float& v) {
                                 Vector3 p = t->Position();
                                 p[a] = v;
                                 t->SetPosition(p);
                             },
                             to, duration)
        .SetTarget(t);
}

Tween TransformTweens::Scale(Transform* t, const Vector3& to, float duration) {
    if (!t) return Nothing();
    return Tweens::To<Vector3>([t] { return t->LocalScale(); },
                               [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration)
        .SetTarget(t);
}

Tween TransformTweens::LocalRotate(Transform* t, const Quaternion& to, float duration) {
    if (!t) return Nothing();
    return Tweens::To<Quaternion>([t] { return t->LocalRotation(); },
                                  [t](const Quaternion& q) { t->SetLocalRotation(q); }, to, duration)
        .SetTarget(t);
}

Tween TransformTweens::Rotate(Transform* t, const Quaternion& to, float duration) {
    if (!t) return Nothing();
    return Tweens::To<Quaternion>([t] { return t->Rotation(); },
                                  [t](const Quaternion& q) { t->SetRotation(q); }, to, duration)
        .SetTarget(t);
}

Tween TransformTweens::LocalEulerAxis(Transform* t, int axis, float toDegrees, float duration) {
    if (!t) return Nothing();
    const int a = Axis(axis);
    // Euler angles read back from a quaternion wrap; the tween keeps its own angle instead.
    auto base = std::make_shared<Vector3>(0.0f);
    // Both lambdas share base: the getter fills it at the start, and the setter takes the other
    // two angles from it, so those stay at their start values while the tween runs.
    return Tweens::To<float>(
               [t, base, a] {
                   *base = t->LocalEulerAngles();
                   return (*base)[a];
               },
               [t, base, a](const float& v) {
                   Vector3 e = *base;
                   // An angle of 450 is written as 450 and not read back as 90, so a turn from 0
                   // to 720 keeps counting up.
                   e[a] = v;
                   t->SetLocalEulerAngles(e);
               },
               toDegrees, duration)
        .SetTarget(t);
}

}  // namespace engine
