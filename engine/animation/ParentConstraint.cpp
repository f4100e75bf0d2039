/*
 * Blends the poses that several source transforms ask for into one world pose, mixes that with the
 * rest pose, and writes the result as a local pose. The Activate methods record the rest pose and
 * the per-source offsets that Evaluate later applies. Evaluate runs only while the component is
 * registered with the animator system, unless called directly. Index-based accessors go through
 * Valid, so a bad index logs a warning and changes nothing.
 */
#include "engine/animation/ParentConstraint.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/animation/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"

namespace engine {

bool ParentConstraint::Valid(int index, const char* what) const {
    if (index >= 0 && index < sourceCount()) return true;
    Log::Warningf("ParentConstraint.{}: no source {} (it has {})", what, index, sourceCount());
    return false;
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back(Slot{source});
    return sourceCount() - 1;
}

// Later sources move down by one, so indices that AddSource returned for them no longer match.
void ParentConstraint::RemoveSource(int index) {
    if (Valid(index, "RemoveSource")) sources_.erase(sources_.begin() + index);
}

void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    if (Valid(index, "SetSource")) sources_[static_cast<std::size_t>(index)].source = source;
}

ConstraintSource ParentConstraint::GetSource(int index) const {
    return Valid(index, "GetSource") ? sources_[static_cast<std::size_t>(index)].source : ConstraintSource{};
}

// Offsets stay with their index: going from two sources to three keeps the first two offsets and
// gives the third zero offsets; shrinking drops the tail.
void ParentConstraint::SetSources(const std::vector<ConstraintSource>& sources) {
    sources_.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources_[i].source = sources[i];
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
    return Valid(index, "GetTranslationOffset") ? sources_[static_cast<std::size_t>(index)].translationOffset
                                                : Vector3(0.0f);
}

void ParentConstraint::SetTranslationOffset(int index, const Vector3& offset) {
    if (Valid(index, "SetTranslationOffset"))
        sources_[static_cast<std::size_t>(index)].translationOffset = offset;
}

Vector3 ParentConstraint::GetRotationOffset(int index) const {
    return Valid(index, "GetRotationOffset") ? sources_[static_cast<std::size_t>(index)].rotationOffset
                                             : Vector3(0.0f);
}

void ParentConstraint::SetRotationOffset(int index, const Vector3& offsetDegrees) {
    if (Valid(index, "SetRotationOffset"))
        sources_[static_cast<std::size_t>(index)].rotationOffset = offsetDegrees;
}

// Stored relative to the parent, so the rest pose moves along when the parent moves.
void ParentConstraint::CaptureRest() {
    Transform* self = GetTransform();
    translationAtRest = self->LocalPosition();
    rotationAtRest = quat::EulerAngles(self->LocalRotation());
}

void ParentConstraint::ActivateAndPreserveOffset() {
    Transform* self = GetTransform();
    CaptureRest();
    for (Slot& s : sources_) {
        Transform* src = s.source.sourceTransform.Get();
        if (!src) continue;
        // The inverse of what Evaluate computes, so every source maps back to the object's present
        // pose and their blend gives that pose whatever the weights. A source without a transform
        // keeps its old offsets.
        s.translationOffset = src->InverseTransformPoint(self->Position());
        s.rotationOffset = quat::EulerAngles(quat::Inverse(src->Rotation()) * self->Rotation());
    }
    constraintActive = true;
}

void ParentConstraint::ActivateWithZeroOffset() {
    CaptureRest();
    for (Slot& s : sources_)
        s.translationOffset = s.rotationOffset = Vector3(0.0f);
    constraintActive = true;
}

void ParentConstraint::Evaluate() {
    if (!constraintActive || !IsActiveAndEnabled()) return;
    Transform* self = GetTransform();
    Transform* parent = self->Parent();

    float total = 0.0f;
    Vector3 position(0.0f);
    // Starts at all zeros, not identity, because it accumulates a weighted sum.
    Quaternion rotation(0.0f, 0.0f, 0.0f, 0.0f);
    Quaternion first(1.0f, 0.0f, 0.0f, 0.0f);
    bool any = false;
    for (const Slot& s : sources_) {
        Transform* src = s.source.sourceTransform.Get();
        const float w = s.source.weight;
        // Skipping weights of zero or less keeps the total positive whenever a source counts, so
        // the division below is never by zero.
        if (!src || w <= 0.0f) continue;
        const Quaternion q = src->Rotation() * quat::Euler(s.rotationOffset);
        // q and -q are the same rotation but would cancel in a sum. The first usable source sets
        // the sign that the others are flipped to match.
        if (!any) first = q;
        any = true;
        position += src->TransformPoint(s.translationOffset) * w;
        // Weighted average on one hemisphere, normalised below.
        rotation += (quat::Dot(first, q) < 0.0f ? -q : q) * w;
        total += w;
    }

    const Vector3 restPosition = parent ? parent->TransformPoint(translationAtRest) : translationAtRest;
    const Quaternion restRotation =
        parent ? parent->Rotation() * quat::Euler(rotationAtRest) : quat::Euler(rotationAtRest);
    // With no usable source the held pose is the rest pose, so the object goes to rest at any
    // constraint weight.
    Vector3 held = restPosition;
    Quaternion heldRotation = restRotation;
    if (any) {
        // Source weights need not add up to 1: x = 0 at weight 1 and x = 4 at weight 3 give 12 / 4
        // = 3.
        held = position / total;
        heldRotation = quat::Normalize(rotation);
    }
    const float w = std::clamp(weight, 0.0f, 1.0f);
    const Vector3 worldPosition = restPosition + (held - restPosition) * w;
    const Quaternion worldRotation = quat::Slerp(restRotation, heldRotation, w);

    // Per-axis masks work in the parent's space.
    Vector3 local = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    const Vector3 current = self->LocalPosition();
    // Bit i stands for axis i: a mask of 5 drives x and z, while y keeps its current local value.
    for (int i = 0; i < 3; ++i)
        if (!(translationAxis & (1 << i))) local[i] = current[i];
    Quaternion localRotation = parent ? quat::Inverse(parent->Rotation()) * worldRotation : worldRotation;
    // The detour through Euler angles is taken only when an axis is masked out; otherwise the
    // quaternion is used as it is.
    if ((rotationAxis & kAxisAll) != kAxisAll) {
        Vector3 euler = quat::EulerAngles(localRotation);
        const Vector3 currentEuler = quat::EulerAngles(self->LocalRotation());
        for (int i = 0; i < 3; ++i)
            if (!(rotationAxis & (1 << i))) euler[i] = currentEuler[i];
        localRotation = quat::Euler(euler);
    }
    // With no axis driven, the transform is not written at all.
    if (translationAxis & kAxisAll) self->SetLocalPosition(local);
    if (rotationAxis & kAxisAll) self->SetLocalRotation(localRotation);
}

void ParentConstraint::OnEnable() {
    AnimatorSystem::Install().Add(this);
}

void ParentConstraint::OnDisable() {
    if (auto* system = AnimatorSystem::Find()) system->Remove(this);
}

}  // namespace engine

namespace engine {

// The source and its offsets are stored side by side in one record, so each offset stays with its
// source.
void ParentConstraint::Slot::Serialize(Archive& ar) {
    ar.Field("_sourceTransform", source.sourceTransform);
    ar.Field("_weight", source.weight, 1.0f);
    ar.Field("_translationOffset", translationOffset, Vector3(0.0f));
    ar.Field("_rotationOffset", rotationOffset, Vector3(0.0f));
}

// The defaults repeat the member initialisers in the header, so change both together.
void ParentConstraint::Serialize(Archive& ar) {
    ar.Field("_weight", weight, 1.0f);
    ar.Field("_constraintActive", constraintActive, true);
    ar.Field("_translationAtRest", translationAtRest, Vector3(0.0f));
    ar.Field("_rotationAtRest", rotationAtRest, Vector3(0.0f));
    ar.Field("_translationAxis", translationAxis, static_cast<int>(kAxisAll));
    ar.Field("_rotationAxis", rotationAxis, static_cast<int>(kAxisAll));
    ar.Field("_sources", sources_);
}

}  // namespace engine
