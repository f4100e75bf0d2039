#pragma once
// Parent constraint: moves and turns its object as if it were a child of one or more source
// transforms (each with its own offset), blended by the source weights, and blended with the
// object's rest pose by the constraint weight (0 = at rest, 1 = fully held by the sources).
// Evaluated after the animators in the animation step.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/object/Component.h"

namespace engine {
class Archive;
}

namespace engine {

class Transform;

enum ConstraintAxis : int { kAxisNone = 0, kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisAll = 7 };

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

class ParentConstraint : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    // 0..1: how much the sources hold the object.
    float weight = 1.0f;
    // An inactive constraint leaves the object where it is.
    bool constraintActive = true;
    // Local pose the object takes at weight 0 (position, Euler degrees).
    Vector3 translationAtRest{0.0f};
    Vector3 rotationAtRest{0.0f};
    // Axes the constraint drives (ConstraintAxis bits); the others keep their local value.
    int translationAxis = kAxisAll;
    int rotationAxis = kAxisAll;

    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    void SetSource(int index, const ConstraintSource& source);
    ConstraintSource GetSource(int index) const;
    void SetSources(const std::vector<ConstraintSource>& sources);
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    // Offsets in each source's local space (position, Euler degrees).
    Vector3 GetTranslationOffset(int index) const;
    void SetTranslationOffset(int index, const Vector3& offset);
    Vector3 GetRotationOffset(int index) const;
    void SetRotationOffset(int index, const Vector3& offsetDegrees);

    // Keeps the object where it is now: offsets from the current sources and the rest pose from
    // the current local pose; then activates.
    void ActivateAndPreserveOffset();
    // Zero offsets (the object snaps onto its sources) with the rest pose from the current pose.
    void ActivateWithZeroOffset();

    // Applies the constraint now (the animator system calls it every frame).
    void Evaluate();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        void Serialize(engine::Archive& ar);
        ConstraintSource source;
        Vector3 translationOffset{0.0f};
        Vector3 rotationOffset{0.0f};
    };
    bool Valid(int index, const char* what) const;
    void CaptureRest();

    std::vector<Slot> sources_;
};

}  // namespace engine
