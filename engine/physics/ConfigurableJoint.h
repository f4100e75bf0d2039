#pragma once
// A joint with every degree of freedom configurable: each of the three linear and three angular
// motions is locked, limited or free; limits may be softened by springs; drives pull towards a
// target position and a target rotation (joint space, relative to the pose the joint was made
// in: x along Axis, y along SecondaryAxis). Angular Y and Z limits are symmetric; Y should stay
// below 90 degrees. Every setting may change while the joint runs.
#include "engine/physics/Joint.h"

namespace engine {
class Archive;
}

namespace engine {

class ConfigurableJoint final : public Joint {
public:
    void Serialize(engine::Archive& ar);
    Vector3 SecondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& axis);

    ConfigurableJointMotion XMotion() const { return desc_.xMotion; }
    void SetXMotion(ConfigurableJointMotion m);
    ConfigurableJointMotion YMotion() const { return desc_.yMotion; }
    void SetYMotion(ConfigurableJointMotion m);
    ConfigurableJointMotion ZMotion() const { return desc_.zMotion; }
    void SetZMotion(ConfigurableJointMotion m);
    ConfigurableJointMotion AngularXMotion() const { return desc_.angularXMotion; }
    void SetAngularXMotion(ConfigurableJointMotion m);
    ConfigurableJointMotion AngularYMotion() const { return desc_.angularYMotion; }
    void SetAngularYMotion(ConfigurableJointMotion m);
    ConfigurableJointMotion AngularZMotion() const { return desc_.angularZMotion; }
    void SetAngularZMotion(ConfigurableJointMotion m);

    SoftJointLimit LinearLimit() const { return desc_.linearLimit; }
    void SetLinearLimit(const SoftJointLimit& l);
    SoftJointLimit LowAngularXLimit() const { return desc_.lowAngularXLimit; }
    void SetLowAngularXLimit(const SoftJointLimit& l);
    SoftJointLimit HighAngularXLimit() const { return desc_.highAngularXLimit; }
    void SetHighAngularXLimit(const SoftJointLimit& l);
    SoftJointLimit AngularYLimit() const { return desc_.angularYLimit; }
    void SetAngularYLimit(const SoftJointLimit& l);
    SoftJointLimit AngularZLimit() const { return desc_.angularZLimit; }
    void SetAngularZLimit(const SoftJointLimit& l);

    SoftJointLimitSpring LinearLimitSpring() const { return desc_.linearLimitSpring; }
    void SetLinearLimitSpring(const SoftJointLimitSpring& s);
    SoftJointLimitSpring AngularXLimitSpring() const { return desc_.angularXLimitSpring; }
    void SetAngularXLimitSpring(const SoftJointLimitSpring& s);
    SoftJointLimitSpring AngularYZLimitSpring() const { return desc_.angularYZLimitSpring; }
    void SetAngularYZLimitSpring(const SoftJointLimitSpring& s);

    JointDrive XDrive() const { return desc_.xDrive; }
    void SetXDrive(const JointDrive& d);
    JointDrive YDrive() const { return desc_.yDrive; }
    void SetYDrive(const JointDrive& d);
    JointDrive ZDrive() const { return desc_.zDrive; }
    void SetZDrive(const JointDrive& d);
    JointDrive AngularXDrive() const { return desc_.angularXDrive; }
    void SetAngularXDrive(const JointDrive& d);
    JointDrive AngularYZDrive() const { return desc_.angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& d);

    Vector3 TargetPosition() const { return desc_.targetPosition; }
    void SetTargetPosition(const Vector3& p);
    Quaternion TargetRotation() const { return desc_.targetRotation; }
    void SetTargetRotation(const Quaternion& q);
};

}  // namespace engine
