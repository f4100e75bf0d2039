#pragma once
// Configurable joints on Bullet's 6-DoF spring constraint. Body A of the constraint is the
// connected body (or the world), body B the joint's own body, so the constraint's angles read as
// the body's rotation relative to what it hangs on. Drives are the constraint's springs; soft
// limits map spring and damper to the limit's error reduction and mixing, which depend on the
// step, so they are re-tuned whenever the step changes.
#include <memory>

#include "engine/physics/detail/Records.h"

namespace engine::physics::detail {

// A constraint for the joint's description at the bodies' current poses (fills the connected
// anchor when it is auto-configured).
std::unique_ptr<JointConstraint> BuildConstraint(JointRec& joint);

// Limits, drives and targets from the description (run-time changes).
void ApplyJointSettings(JointRec& joint);

// The step about to be taken. The constraint tunes itself for it when the solver takes it up:
// soft limits for this step size, the error reduction of hard angular limits and drive force caps.
void PrepareJointStep(JointRec& joint, float step, float angularLimitErp);

// That tuning, at the frames and angles the constraint last calculated.
void TuneJoint(JointRec& joint);

// Force (N) and torque (N·m) the joint exerted on its body during the last step.
void MeasureJointLoad(const JointRec& joint, float& force, float& torque);

}  // namespace engine::physics::detail
