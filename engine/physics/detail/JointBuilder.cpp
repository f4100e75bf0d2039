#include "engine/physics/detail/JointBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics::detail {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Error reduction of a hard linear limit: high enough that a jointed chain under load (a ragdoll
// standing on its legs) stays closed at the default solver iterations.
constexpr float kHardStopErp = 0.6f;

btRigidBody& RigidA(const JointRec& j) {
    return j.connected ? *j.connected->rb : btTypedConstraint::getFixedBody();
}

// Joint axes in the body frame: x = axis, y = secondary made orthogonal, z = x × y.
btMatrix3x3 JointBasis(const JointDesc& d) {
    btVector3 x = ToBt(d.axis);
    if (x.length2() < 1e-12f) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = ToBt(d.secondaryAxis);
    y -= x * x.dot(y);
    if (y.length2() < 1e-12f) {
        // Secondary parallel to the axis: any perpendicular will do.
        btVector3 p, q;
        btPlaneSpace1(x, p, q);
        y = p;
    }
    y.normalize();
    btVector3 z = x.cross(y);
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

void LinearRange(JointMotion m, float limit, btScalar& lo, btScalar& hi) {
    switch (m) {
        case JointMotion::Locked:
            lo = hi = 0;
            break;
        case JointMotion::Limited:
            hi = std::abs(limit);
            lo = -hi;
            break;
        case JointMotion::Free:
            lo = 1;
            hi = -1;
            break;
    }
}

void AngularRange(JointMotion m, float lowDeg, float highDeg, btScalar& lo, btScalar& hi) {
    switch (m) {
        case JointMotion::Locked:
            lo = hi = 0;
            break;
        case JointMotion::Limited:
            lo = std::min(lowDeg, highDeg) * kDegToRad;
            hi = std::max(lowDeg, highDeg) * kDegToRad;
            break;
        case JointMotion::Free:
            lo = 1;
            hi = -1;
            break;
    }
}

const JointDrive& DriveOf(const JointDesc& d, int dof) {
    switch (dof) {
        case 0:
            return d.xDrive;
        case 1:
            return d.yDrive;
        case 2:
            return d.zDrive;
        case 3:
            return d.angularXDrive;
        default:
            return d.angularYZDrive;
    }
}

JointMotion MotionOf(const JointDesc& d, int dof) {
    const JointMotion m[6] = {d.xMotion,        d.yMotion,        d.zMotion,
                              d.angularXMotion, d.angularYMotion, d.angularZMotion};
    return m[dof];
}

const SoftJointLimitSpring& LimitSpringOf(const JointDesc& d, int dof) {
    if (dof < 3) return d.linearLimitSpring;
    return dof == 3 ? d.angularXLimitSpring : d.angularYZLimitSpring;
}

btVector3 TargetAngles(const JointDesc& d) {
    glm::quat q = d.targetRotation;
    float len = glm::length(q);
    q = len > 1e-6f ? q / len : glm::quat(1, 0, 0, 0);
    btVector3 xyz;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBt(q)), xyz);
    return xyz;
}

bool DriveActive(const JointDesc& d, int dof) {
    const JointDrive& drive = DriveOf(d, dof);
    return MotionOf(d, dof) != JointMotion::Locked && (drive.positionSpring > 0 || drive.positionDamper > 0);
}

// Inverse effective mass of one degree of freedom, for tuning soft limits.
btScalar InverseEffectiveMass(const JointRec& j, int dof) {
    const btRigidBody& a = RigidA(j);
    const btRigidBody& b = *j.body->rb;
    if (dof < 3) return a.getInvMass() + b.getInvMass();
    btVector3 axis = j.constraint->getAxis(dof - 3);
    return axis.dot(a.getInvInertiaTensorWorld() * axis) + axis.dot(b.getInvInertiaTensorWorld() * axis);
}

// The mass a drive row moves, measured as Bullet's spring measures it: for a rotation, each
// body's inertia about its centre plus its mass at the joint's lever; frozen axes and bodies
// that do not move count as immovable. 0 when neither body can move along the row.
btScalar DriveEffectiveMass(const JointRec& j, int dof) {
    const btGeneric6DofSpring2Constraint& c = *j.constraint;
    const auto inverseOf = [&](const btRigidBody& body, const btTransform& frame) -> btScalar {
        if (body.getInvMass() == 0) return 0;
        if (dof < 3) {
            const btVector3 axis = c.getCalculatedTransformA().getBasis().getColumn(dof);
            const btScalar f = (axis * body.getLinearFactor()).length();
            return body.getInvMass() * f * f;
        }
        const btVector3 axis = c.getAxis(dof - 3) * body.getAngularFactor();
        const btScalar invInertia = axis.dot(body.getInvInertiaTensorWorld() * axis);
        if (invInertia <= btScalar(1e-12)) return 0;
        const btScalar lever2 = (frame.getOrigin() - body.getCenterOfMassPosition()).length2();
        return 1 / (lever2 / body.getInvMass() + 1 / invInertia);
    };
    const btScalar inverse =
        inverseOf(RigidA(j), c.getCalculatedTransformA()) + inverseOf(*j.body->rb, c.getCalculatedTransformB());
    return inverse > 0 ? 1 / inverse : 0;
}

}  // namespace

std::unique_ptr<JointConstraint> BuildConstraint(JointRec& j) {
    JointDesc& d = j.desc;
    btTransform bodyFrame = j.body->FrameTransform();
    btTransform jointWorld(bodyFrame.getBasis() * JointBasis(d), bodyFrame * ToBt(d.anchor));
    btTransform frameInB = j.body->rb->getWorldTransform().inverse() * jointWorld;

    btTransform comA = j.connected ? j.connected->rb->getWorldTransform() : btTransform::getIdentity();
    btTransform frameAWorld = jointWorld;
    if (d.autoConfigureConnectedAnchor) {
        btVector3 local = j.connected ? j.connected->FrameTransform().inverse() * jointWorld.getOrigin()
                                      : jointWorld.getOrigin();
        d.connectedAnchor = ToGlm(local);
    } else {
        frameAWorld.setOrigin(j.connected ? j.connected->FrameTransform() * ToBt(d.connectedAnchor)
                                          : ToBt(d.connectedAnchor));
    }
    btTransform frameInA = comA.inverse() * frameAWorld;

    auto c = std::make_unique<JointConstraint>(j, RigidA(j), *j.body->rb, frameInA, frameInB);
    c->setJointFeedback(&j.feedback);
    j.ForgetStops();
    c->calculateTransforms();
    return c;
}

void ApplyJointSettings(JointRec& j) {
    const JointDesc& d = j.desc;
    JointConstraint& c = *j.constraint;

    btScalar lo = 0, hi = 0;
    LinearRange(d.xMotion, d.linearLimit.limit, lo, hi);
    c.setLimit(0, lo, hi);
    LinearRange(d.yMotion, d.linearLimit.limit, lo, hi);
    c.setLimit(1, lo, hi);
    LinearRange(d.zMotion, d.linearLimit.limit, lo, hi);
    c.setLimit(2, lo, hi);
    AngularRange(d.angularXMotion, d.lowAngularXLimit.limit, d.highAngularXLimit.limit, lo, hi);
    c.setLimit(3, lo, hi);
    AngularRange(d.angularYMotion, -d.angularYLimit.limit, d.angularYLimit.limit, lo, hi);
    c.setLimit(4, lo, hi);
    AngularRange(d.angularZMotion, -d.angularZLimit.limit, d.angularZLimit.limit, lo, hi);
    c.setLimit(5, lo, hi);

    for (int i = 0; i < 3; ++i)
        c.setBounce(i, std::clamp(d.linearLimit.bounciness, 0.0f, 1.0f));
    c.setBounce(
        3, std::clamp(std::max(d.lowAngularXLimit.bounciness, d.highAngularXLimit.bounciness), 0.f, 1.f));
    c.setBounce(4, std::clamp(d.angularYLimit.bounciness, 0.0f, 1.0f));
    c.setBounce(5, std::clamp(d.angularZLimit.bounciness, 0.0f, 1.0f));

    btVector3 angles = TargetAngles(d);
    j.targetAngles = angles;
    j.softLimitDofs = j.driveDofs = 0;
    for (int dof = 0; dof < 6; ++dof) {
        if (MotionOf(d, dof) == JointMotion::Limited && LimitSpringOf(d, dof).spring > 0)
            j.softLimitDofs |= 1u << dof;
        if (DriveActive(d, dof)) j.driveDofs |= 1u << dof;
    }
    for (int dof = 0; dof < 6; ++dof) {
        bool active = DriveActive(d, dof);
        c.enableSpring(dof, active);
        if (!active) continue;
        const JointDrive& drive = DriveOf(d, dof);
        // Bullet's own stiffness limiter stays off: it caps a drive from the limb's mass alone, far
        // below what a leg needs to carry the body on it. PrepareJointStep tunes the values.
        c.setStiffness(dof, std::max(drive.positionSpring, 0.0f), false);
        c.setDamping(dof, std::max(drive.positionDamper, 0.0f), false);
        c.setEquilibriumPoint(dof, dof < 3 ? d.targetPosition[dof] : angles[dof - 3]);
    }
    j.appliedStep = 0;  // soft limits, drives and caps are re-tuned before the next step
}

void PrepareJointStep(JointRec& j, float step, float angularLimitErp) {
    j.constraint->step = step;
    j.constraint->angularLimitErp = angularLimitErp;
}

void TuneJoint(JointRec& j) {
    const JointDesc& d = j.desc;
    JointConstraint& c = *j.constraint;
    const btScalar step = c.step;
    if (!(step > 0)) return;
    if (j.softLimitDofs == 0 && j.driveDofs == 0 && j.appliedStep == step) return;

    for (int dof = 0; dof < 6; ++dof) {
        btScalar erp = dof < 3 ? kHardStopErp : btScalar(c.angularLimitErp), cfm = 0;
        if (j.softLimitDofs & (1u << dof)) {
            // Implicit spring-damper on the limit row: erp = hk / (hk + c), and a mixing term
            // 1 / ((h²k + hc)·A) in Bullet's units, A the row's inverse effective mass.
            const SoftJointLimitSpring& spring = LimitSpringOf(d, dof);
            btScalar h = step, k = spring.spring, damper = std::max(spring.damper, 0.0f);
            btScalar invMass = std::max(InverseEffectiveMass(j, dof), btScalar(1e-9));
            erp = h * k / (h * k + damper);
            cfm = 1 / ((h * h * k + h * damper) * invMass);
        }
        // Through setParam: Bullet only keeps per-axis values whose flag it sets. A value Bullet
        // holds already is not given again.
        if (!(j.stopErp[dof] == erp)) {
            c.setParam(BT_CONSTRAINT_STOP_ERP, erp, dof);
            j.stopErp[dof] = erp;
        }
        if (!(j.stopCfm[dof] == cfm)) {
            c.setParam(BT_CONSTRAINT_STOP_CFM, cfm, dof);
            j.stopCfm[dof] = cfm;
        }
    }

    for (int dof = 0; dof < 6; ++dof) {
        if (!(j.driveDofs & (1u << dof))) continue;
        const JointDrive& drive = DriveOf(d, dof);
        btScalar k = std::max(drive.positionSpring, 0.0f);
        btScalar damper = std::max(drive.positionDamper, 0.0f);
        if (std::isfinite(drive.maximumForce)) {
            // Weaken the drive for this step when its spring would push harder than its cap.
            btScalar error = dof < 3 ? c.getRelativePivotPosition(dof) - d.targetPosition[dof]
                                     : c.getAngle(dof - 3) - j.targetAngles[dof - 3];
            btScalar push = std::abs(k * error);
            btScalar cap = std::max(drive.maximumForce, 0.0f);
            if (push > cap && push > 0) {
                k *= cap / push;
                damper *= cap / push;
            }
        }
        // Bullet pushes a drive as one explicit impulse per step, which a stiff spring on a
        // light limb overshoots. Solving the spring implicitly for the mass m the row moves
        // gives the equivalent explicit values: with g = h(hk + c)/m, k' = k/(1 + g) and
        // c' = (c + hk)/(1 + g). Stable at any stiffness; a soft drive barely changes.
        const btScalar m = DriveEffectiveMass(j, dof);
        if (m > 0) {
            const btScalar h = step;
            const btScalar g = h * (h * k + damper) / m;
            const btScalar stiff = k / (1 + g);
            damper = (damper + h * k) / (1 + g);
            k = stiff;
        }
        c.setStiffness(dof, k, false);
        c.setDamping(dof, damper, false);
    }
    j.appliedStep = step;
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
    // Bullet computes the frames, angles and axes at the solver's poses here; the tuning reads
    // them and changes no row count.
    btGeneric6DofSpring2Constraint::getInfo1(info);
    TuneJoint(rec_);
}

void MeasureJointLoad(const JointRec& j, float& force, float& torque) {
    const btJointFeedback& fb = j.feedback;
    btVector3 f = fb.m_appliedForceBodyB;
    // The feedback torque is about the body's centre of mass; remove the part the joint's force
    // makes at the anchor to keep the pure joint torque.
    btTransform anchor = j.body->rb->getWorldTransform() * j.constraint->getFrameOffsetB();
    btVector3 lever = anchor.getOrigin() - j.body->rb->getWorldTransform().getOrigin();
    btVector3 t = fb.m_appliedTorqueBodyB - lever.cross(f);
    force = f.length();
    torque = t.length();
}

}  // namespace engine::physics::detail
