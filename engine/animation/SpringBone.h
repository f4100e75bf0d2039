#pragma once
// Spring bone: simple secondary motion for a chain of transforms (hair, tails, loose parts).
// Each bone's tip lags behind where the pose wants it, is pulled back by the stiffness, loses
// speed by the drag and falls by the gravity; the bone turns to point at its tip. Runs after
// the animators and constraints. With no time passing (time scale 0) the chain holds still.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/object/Component.h"

namespace engine {
class Archive;
}

namespace engine {

class Transform;

class SpringBone : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() {
        if (IsActiveAndEnabled()) Reset();
    }
    // Pull toward the posed direction, per second (larger = stiffer).
    float stiffness = 8.0f;
    // 0..1: share of the tip's speed lost every step.
    float drag = 0.2f;
    // World acceleration on the tips (units / s^2).
    Vector3 gravity{0.0f, 0.0f, 0.0f};
    bool useUnscaledTime = false;
    // The chain, root first; each bone swings toward the next one. Empty = this transform and
    // the first child of each level below it.
    std::vector<Ref<Transform>> bones;

    // Re-reads the chain and its rest pose; the tips start at rest.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;
    // One step, called by the animator system.
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);

private:
    struct Link {
        Ref<Transform> bone;
        Ref<Transform> child;
        Quaternion restLocal{1.0f, 0.0f, 0.0f, 0.0f};
        Quaternion written{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 axis{0.0f, 1.0f, 0.0f};  // toward the child in the bone's space
        float length = 0.0f;
        Vector3 tip{0.0f}, prevTip{0.0f};
    };
    void Step(float dt);

    std::vector<Link> links_;
    bool ready_ = false;
};

}  // namespace engine
