#pragma once
// A prop that shatters. Its intact look is the direct child "object"; its pieces come from the
// `fragments` template, whose child "fragments" holds one body per piece. A contact faster than
// `durability` (relative speed), a trigger contact or a bullet breaks it once: the intact child,
// the prop's collider and body go, the pieces appear in their place and are scattered, the break
// is heard and felt through the play throttle, the pieces lose their colliders after
// waitForRemoveCollider seconds and everything is destroyed after waitForDestroy seconds (game
// time; the waits live on the prop, so destroying it ends them).
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Routine.h"
#include "game/core/haptics/ImpactFeedback.h"
#include "game/core/haptics/MulticallInfo.h"

namespace Quorvin {
class AudioSystemUnit;
}

namespace Quorvin::BreakableObjects {

class BreakableObject : public engine::MonoBehaviour {
public:
    static constexpr float AdaptiveScaleCorrectionFactor = 0.95f;

    engine::Event<> OnBeforeBreak;
    engine::Event<> OnBreak;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void TriggerBreak();
    // Breaks, then pushes every piece along `direction` by `force` give or take `spreadPercent`.
    void TriggerBreak(const engine::Vector3& direction, float force, float spreadPercent);

    void AddForce(engine::Rigidbody* body, const engine::Vector3& direction, float min, float max);
    void AddForce(float force, int firstIndex);
    void AddForce(engine::Rigidbody* body, float force);
    void SwitchRigidbodyKinematic(bool kinematic, int firstIndex);
    void SwitchRigidbodyKinematic(engine::Rigidbody* body, bool kinematic);

    bool CanBreak() const { return _canBreak; }
    void SetCanBreak(bool value) { _canBreak = value; }
    engine::Transform* DestroyObject() const { return _destroyObject.Get(); }
    void SetDestroyObject(engine::Transform* value) { _destroyObject = value; }
    std::vector<engine::Rigidbody*> FragmentsRigidbodies() const;
    bool IsTriggered() const { return isTriggered; }
    bool IsBroken() const { return broken; }
    bool CanCollision() const { return canCollision; }
    engine::Transform* Fragments() const { return frags.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Transform> fragments;
    bool _shouldSwitchFragmentsActivity = false;
    float waitForRemoveCollider = 1.0f;
    float waitForRemoveRigid = 10.0f;
    float waitForDestroy = 2.0f;
    float explosiveForce = 350.0f;
    float durability = 5.0f;
    engine::Ref<engine::ParticleSystem> breakParticles;
    bool adaptiveScale = false;
    MulticallInfo breakMulticallInfo;
    engine::Ref<AudioSystemUnit> breakSound;
    TapticPlugin::ImpactFeedback breakImpact = TapticPlugin::ImpactFeedback::None;
    int ignoredCollisionLayers = 0;
    int ignoredTriggerLayers = 0;
    float ignoreCollisionStartDelay = -1.0f;
    int ignoreCollisionStartFrames = -1;

private:
    void BreakRoutineStart();
    engine::Routine AfterBreak();
    void PlayBreak();

    bool isTriggered = false;
    engine::Ref<engine::Transform> fragmentd;
    bool broken = false;
    bool canCollision = false;
    engine::Ref<engine::Transform> frags;
    engine::Ref<engine::Collider> breakableCollider;
    std::vector<engine::Ref<engine::Rigidbody>> fragmentsRigidbodies;
    bool _canBreak = true;
    engine::Ref<engine::Transform> _destroyObject;
};

}  // namespace Quorvin::BreakableObjects
