/*
 * Rewrites single components of a transform, compares vectors per axis, turns vectors into text
 * keys and picks random points in a cone. The six setters differ only in the component index, 0 to
 * 2, that they hand to the two local helpers. Nothing is kept between calls, so order does not
 * matter.
 */
#include "game/core/utils/VectorUtills.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/Random.h"
#include "engine/base/VectorMath.h"
#include "engine/object/Transform.h"

namespace Quorvin {
namespace {
// Reads all three angles, changes one and writes the whole vector back, so the other two go back
// as they were read. `axis` must be 0, 1 or 2, and `t` must not be null.
void SetEuler(engine::Transform* t, int axis, float value) {
    engine::Vector3 e = t->LocalEulerAngles();
    e[axis] = value;
    t->SetLocalEulerAngles(e);
}
void SetPosition(engine::Transform* t, int axis, float value) {
    engine::Vector3 p = t->LocalPosition();
    p[axis] = value;
    t->SetLocalPosition(p);
}
}  // namespace

void VectorUtills::SetXRotation(engine::Transform* transform, float value) {
    SetEuler(transform, 0, value);
}
void VectorUtills::SetYRotation(engine::Transform* transform, float value) {
    SetEuler(transform, 1, value);
}
void VectorUtills::SetZRotation(engine::Transform* transform, float value) {
    SetEuler(transform, 2, value);
}
void VectorUtills::SetXPosition(engine::Transform* transform, float value) {
    SetPosition(transform, 0, value);
}
void VectorUtills::SetYPosition(engine::Transform* transform, float value) {
    SetPosition(transform, 1, value);
}
void VectorUtills::SetZPosition(engine::Transform* transform, float value) {
    SetPosition(transform, 2, value);
}

bool VectorUtills::IsEquals(const engine::Vector3& a, const engine::Vector3& b, float accuracy) {
    return IsEquals(a, b, VectorAxis::All, accuracy);
}

bool VectorUtills::IsEquals(const engine::Vector3& a, const engine::Vector3& b, VectorAxis axis,
                            float accuracy) {
    const VectorAxis axes[3] = {VectorAxis::X, VectorAxis::Y, VectorAxis::Z};
    // Written as !(difference < accuracy) so that NaN counts as unequal. The limit itself is
    // excluded: 1.0 and 1.5 differ at accuracy 0.5. With VectorAxis::None nothing is compared and
    // the result is true.
    for (int i = 0; i < 3; ++i)
        if (HasAxis(axis, axes[i]) && !(std::fabs(a[i] - b[i]) < accuracy)) return false;
    return true;
}

engine::Vector3 VectorUtills::CorrectAxis(VectorAxis axis, const engine::Vector3& v) {
    return {HasAxis(axis, VectorAxis::X) ? v.x : 0.0f, HasAxis(axis, VectorAxis::Y) ? v.y : 0.0f,
            HasAxis(axis, VectorAxis::Z) ? v.z : 0.0f};
}

std::string VectorUtills::Hash(const engine::Vector2& v) {
    return engine::Format("{0}_{1}", ToHashValue(v.x), ToHashValue(v.y));
}

std::string VectorUtills::Hash(const engine::Vector3& v) {
    return engine::Format("{0}_{1}_{2}", ToHashValue(v.x), ToHashValue(v.y), ToHashValue(v.z));
}

int VectorUtills::ToHashValue(float value) {
    // Different values can share a hash: 0.2 and 1.0 both give 1, and -0.5 gives 0.
    return engine::Mathf::CeilToInt(value);
}

engine::Vector3 VectorUtills::RandomConeVector(const engine::Vector3& mainDirection, float range,
                                               float angle) {
    // Half the angle sets the disc: 90 degrees at range 10 gives tan(45°) * 10 = 10. The length of
    // mainDirection scales the forward part but not this radius, so a unit vector is needed for
    // the stated angle.
    const float radius = std::tan(angle * 0.5f * engine::Mathf::Deg2Rad) * range;
    const engine::Vector2 disc = engine::Random::InsideUnitCircle() * radius;
    // The disc lies in the plane facing along the main direction.
    const engine::Quaternion facing = engine::vec3::SqrMagnitude(mainDirection) > 0.0f
                                          ? engine::quat::LookRotation(mainDirection)
                                          : engine::QuaternionIdentity();
    return mainDirection * range + facing * engine::Vector3(disc.x, disc.y, 0.0f);
}

}  // namespace Quorvin
