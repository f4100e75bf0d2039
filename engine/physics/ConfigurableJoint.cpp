/*
 * Stores the settings of a configurable joint and reads or writes them through an archive. The
 * setters change desc_, or secondaryAxis_, and call Changed(), which only marks the joint dirty;
 * Joint::Prepare later hands the whole description to the world. Several changes between two
 * Prepare calls therefore cost one update, and their order does not matter. Serialize does not
 * mark anything itself: the inherited OnAfterLoad does that once loading is done.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/data/Archive.h"

namespace engine {

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    // Kept in the Joint base next to the main axis instead of in desc_; Prepare copies both into
    // the description it sends.
    secondaryAxis_ = axis;
    Changed();
}

void ConfigurableJoint::SetXMotion(ConfigurableJointMotion m) {
    // Changing a motion leaves the matching limit and drive settings in place, so they are still
    // there if the motion is switched back.
    desc_.xMotion = m;
    Changed();
}

void ConfigurableJoint::SetYMotion(ConfigurableJointMotion m) {
    desc_.yMotion = m;
    Changed();
}

void ConfigurableJoint::SetZMotion(ConfigurableJointMotion m) {
    desc_.zMotion = m;
    Changed();
}

void ConfigurableJoint::SetAngularXMotion(ConfigurableJointMotion m) {
    desc_.angularXMotion = m;
    Changed();
}

void ConfigurableJoint::SetAngularYMotion(ConfigurableJointMotion m) {
    desc_.angularYMotion = m;
    Changed();
}

void ConfigurableJoint::SetAngularZMotion(ConfigurableJointMotion m) {
    desc_.angularZMotion = m;
    Changed();
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& l) {
    desc_.linearLimit = l;
    Changed();
}

void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& l) {
    // Low and high X limits are stored independently and not compared here, so a caller may set
    // them in either order.
    desc_.lowAngularXLimit = l;
    Changed();
}

void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& l) {
    desc_.highAngularXLimit = l;
    Changed();
}

void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& l) {
    desc_.angularYLimit = l;
    Changed();
}

void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& l) {
    desc_.angularZLimit = l;
    Changed();
}

void ConfigurableJoint::SetLinearLimitSpring(const SoftJointLimitSpring& s) {
    desc_.linearLimitSpring = s;
    Changed();
}

void ConfigurableJoint::SetAngularXLimitSpring(const SoftJointLimitSpring& s) {
    desc_.angularXLimitSpring = s;
    Changed();
}

void ConfigurableJoint::SetAngularYZLimitSpring(const SoftJointLimitSpring& s) {
    // One spring serves both the Y and Z limits, although the limits themselves are set
    // separately.
    desc_.angularYZLimitSpring = s;
    Changed();
}

void ConfigurableJoint::SetXDrive(const JointDrive& d) {
    desc_.xDrive = d;
    Changed();
}

void ConfigurableJoint::SetYDrive(const JointDrive& d) {
    desc_.yDrive = d;
    Changed();
}

void ConfigurableJoint::SetZDrive(const JointDrive& d) {
    desc_.zDrive = d;
    Changed();
}

void ConfigurableJoint::SetAngularXDrive(const JointDrive& d) {
    desc_.angularXDrive = d;
    Changed();
}

void ConfigurableJoint::SetAngularYZDrive(const JointDrive& d) {
    // Y and Z share this drive, just as they share a limit spring, while X has its own.
    desc_.angularYZDrive = d;
    Changed();
}

void ConfigurableJoint::SetTargetPosition(const Vector3& p) {
    desc_.targetPosition = p;
    Changed();
}

void ConfigurableJoint::SetTargetRotation(const Quaternion& q) {
    // The quaternion is stored as given, without normalizing it.
    desc_.targetRotation = q;
    Changed();
}

}  // namespace engine

namespace engine {

void SoftJointLimit::Serialize(Archive& ar) {
    // Shared by the linear limit and the angular ones, so these keys appear nested under each
    // limit's own key.
    ar.Field("_limit", limit, 0.0f);
    ar.Field("_bounciness", bounciness, 0.0f);
}

void SoftJointLimitSpring::Serialize(Archive& ar) {
    ar.Field("_spring", spring, 0.0f);
    ar.Field("_damper", damper, 0.0f);
}

void JointDrive::Serialize(Archive& ar) {
    ar.Field("_positionSpring", positionSpring, 0.0f);
    ar.Field("_positionDamper", positionDamper, 0.0f);
    // The default is no cap on the force, which has to be infinity: a zero here would mean a drive
    // that may not push at all.
    ar.Field("_maximumForce", maximumForce, std::numeric_limits<float>::infinity());
}

void ConfigurableJoint::Serialize(Archive& ar) {
    // A default-built description supplies the defaults, so those passed to the archive follow the
    // initial values in JointDesc if these change. Being static, it is built once.
    static const physics::detail::JointDesc d;
    // The base handles the fields common to joints, some of which also live in desc_; the lines
    // below add only what this type has on top.
    Joint::Serialize(ar);
    ar.Field("_secondaryAxis", secondaryAxis_, Vector3(0.0f, 1.0f, 0.0f));
    ar.Field("_xMotion", desc_.xMotion, d.xMotion);
    ar.Field("_yMotion", desc_.yMotion, d.yMotion);
    ar.Field("_zMotion", desc_.zMotion, d.zMotion);
    ar.Field("_angularXMotion", desc_.angularXMotion, d.angularXMotion);
    ar.Field("_angularYMotion", desc_.angularYMotion, d.angularYMotion);
    ar.Field("_angularZMotion", desc_.angularZMotion, d.angularZMotion);
    ar.Field("_linearLimit", desc_.linearLimit, d.linearLimit);
    ar.Field("_lowAngularXLimit", desc_.lowAngularXLimit, d.lowAngularXLimit);
    ar.Field("_highAngularXLimit", desc_.highAngularXLimit, d.highAngularXLimit);
    ar.Field("_angularYLimit", desc_.angularYLimit, d.angularYLimit);
    ar.Field("_angularZLimit", desc_.angularZLimit, d.angularZLimit);
    ar.Field("_linearLimitSpring", desc_.linearLimitSpring, d.linearLimitSpring);
    ar.Field("_angularXLimitSpring", desc_.angularXLimitSpring, d.angularXLimitSpring);
    ar.Field("_angularYZLimitSpring", desc_.angularYZLimitSpring, d.angularYZLimitSpring);
    ar.Field("_xDrive", desc_.xDrive, d.xDrive);
    ar.Field("_yDrive", desc_.yDrive, d.yDrive);
    ar.Field("_zDrive", desc_.zDrive, d.zDrive);
    ar.Field("_angularXDrive", desc_.angularXDrive, d.angularXDrive);
    ar.Field("_angularYZDrive", desc_.angularYZDrive, d.angularYZDrive);
    ar.Field("_targetPosition", desc_.targetPosition, Vector3(0.0f));
    // The identity rotation, with w as the first component.
    ar.Field("_targetRotation", desc_.targetRotation, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine
