/*
 * Simulates one moving tip per link of a bone chain and turns each bone to face its tip. Reset
 * builds the links from the current pose, Tick cuts the frame into substeps, and Step moves the
 * tips and writes the rotations. Each link remembers the rotation it last wrote, which is how Step
 * tells an animator's new pose from its own swing.
 */
#include "engine/animation/SpringBone.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {
// Longer frames are split so a stall does not fling the chain.
constexpr float kMaxStep = 1.0f / 30.0f;
constexpr int kMaxSubsteps = 4;
}  // namespace

void SpringBone::Reset() {
    links_.clear();
    std::vector<Transform*> chain;
    if (bones.empty()) {
        for (Transform* t = GetTransform(); t; t = t->ChildCount() > 0 ? t->GetChild(0) : nullptr)
            chain.push_back(t);
    } else {
        for (auto& b : bones)
            if (Transform* t = b.Get()) chain.push_back(t);
    }
    // A link needs a bone and the next one, so four transforms give three links and the last one
    // only serves as a target.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        Link l;
        l.bone = Ref<Transform>(chain[i]);
        l.child = Ref<Transform>(chain[i + 1]);
        l.restLocal = l.written = chain[i]->LocalRotation();
        const Vector3 toChild = chain[i + 1]->Position() - chain[i]->Position();
        l.length = vec3::Magnitude(toChild);
        // Bones at the same spot give no direction to swing along, so they get no link.
        if (l.length < 1e-6f) continue;
        l.axis = vec3::Normalized(chain[i]->InverseTransformDirection(toChild));
        l.tip = l.prevTip = chain[i + 1]->Position();
        links_.push_back(l);
    }
    ready_ = true;
}

void SpringBone::OnEnable() {
    Reset();
    AnimatorSystem::Install().Add(this);
}

void SpringBone::OnDisable() {
    if (auto* system = AnimatorSystem::Find()) system->Remove(this);
    // Leave the chain in its rest pose.
    for (Link& l : links_)
        if (Transform* b = l.bone.Get()) b->SetLocalRotation(l.restLocal);
}

void SpringBone::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    if (!IsActiveAndEnabled()) return;
    if (!ready_) Reset();
    float dt = useUnscaledTime ? unscaledDeltaTime : scaledDeltaTime;
    if (!(dt > 0.0f)) {
        // No time: hold the last swing (an animator may have written the base pose meanwhile).
        for (Link& l : links_)
            if (Transform* b = l.bone.Get()) b->SetLocalRotation(l.written);
        return;
    }
    // A frame of 0.05 s becomes two steps of 0.025 s. A frame of 1 s is cut to four steps of 1/30
    // s and the rest of the time is dropped.
    const int steps = std::min(kMaxSubsteps, static_cast<int>(std::ceil(dt / kMaxStep)));
    dt = std::min(dt, kMaxStep * kMaxSubsteps) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i)
        Step(dt);
}

void SpringBone::Step(float dt) {
    // The exponential makes the pull independent of step size: at stiffness 8, one step of 1/30 s
    // closes about 23% of the gap, as do two of 1/60 s.
    const float pull = 1.0f - std::exp(-std::max(0.0f, stiffness) * dt);
    const float keep = 1.0f - std::clamp(drag, 0.0f, 1.0f);
    // Links run root first: turning a bone moves those below it, and their heads are read
    // afterwards.
    for (Link& l : links_) {
        Transform* bone = l.bone.Get();
        if (!bone) continue;
        // An animator that moved the bone since our last write sets its new base pose.
        Quaternion base = l.restLocal;
        if (quat::Dot(bone->LocalRotation(), l.written) < 0.99999f)
            base = l.restLocal = bone->LocalRotation();
        // Back to the base pose before measuring; otherwise each step would add its swing to the
        // last one.
        bone->SetLocalRotation(base);
        const Vector3 head = bone->Position();
        const Quaternion posed = bone->Rotation();
        const Vector3 posedDir = posed * l.axis;
        const Vector3 target = head + posedDir * l.length;

        // The distance between the last two tips serves as velocity, so no separate speed is
        // stored.
        Vector3 next = l.tip + (l.tip - l.prevTip) * keep + (target - l.tip) * pull + gravity * (dt * dt);
        Vector3 dir = next - head;
        const float len = vec3::Magnitude(dir);
        dir = len > 1e-6f ? dir / len : posedDir;
        // Puts the tip back at bone length from the head, so the chain swings without stretching.
        next = head + dir * l.length;
        l.prevTip = l.tip;
        l.tip = next;

        bone->SetRotation(quat::FromToRotation(posedDir, dir) * posed);
        // Read back after the world rotation is set, so the next comparison is against the local
        // value the transform really holds.
        l.written = bone->LocalRotation();
    }
}

}  // namespace engine

namespace engine {

void SpringBone::Serialize(Archive& ar) {
    ar.Field("_stiffness", stiffness, 8.0f);
    ar.Field("_drag", drag, 0.2f);
    ar.Field("_gravity", gravity, Vector3(0.0f));
    ar.Field("_useUnscaledTime", useUnscaledTime, false);
    ar.Field("_bones", bones);
}

}  // namespace engine
