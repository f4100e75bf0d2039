#include "engine/physics/ConfigurableJoint.h"

namespace engine {

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    secondaryAxis_ = axis;
    Changed();
}

void ConfigurableJoint::SetXMotion(ConfigurableJointMotion m) {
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
    desc_.angularYZDrive = d;
    Changed();
}

void ConfigurableJoint::SetTargetPosition(const Vector3& p) {
    desc_.targetPosition = p;
    Changed();
}

void ConfigurableJoint::SetTargetRotation(const Quaternion& q) {
    desc_.targetRotation = q;
    Changed();
}

}  // namespace engine
