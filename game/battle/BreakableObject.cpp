/*
 * Turns a contact or a direct call into one break of the prop and runs what follows from it.
 * Contacts are filtered by the start delay, layer masks and speed, then meet in TriggerBreak,
 * which latches isTriggered, raises the events and removes the intact look. BreakRoutineStart then
 * builds the pieces, fills fragmentsRigidbodies and scatters them, and AfterBreak cleans up over
 * time. The force and kinematic helpers work on that list, so they do nothing before the pieces
 * exist.
 */
#include "game/battle/BreakableObject.h"

#include <glm/geometric.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/Level.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/haptics/MulticallLockerManager.h"
#include "game/core/haptics/TapticManager.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin::BreakableObjects {

namespace {

// Draws each axis separately, so the result fills a box and not a sphere.
engine::Vector3 Uniform3(engine::RandomGenerator& random, float min, float max) {
    return {random.Range(min, max), random.Range(min, max), random.Range(min, max)};
}

}  // namespace

void BreakableObject::Awake() {
    // Kept for two later uses: OnTriggerEnter asks whether it is a trigger, and TriggerBreak
    // switches it off.
    breakableCollider = GetComponent<engine::Collider>();
    canCollision = false;
    // Deaf until both waits have ended; with the defaults that is the next frame.
    DelayManager* delays = DelayManager::Instance();
    std::vector<DelayManager::Handle> waits;
    waits.push_back(delays->ExecuteInTime(ignoreCollisionStartDelay, [] {}, this));
    waits.push_back(delays->ExecuteInNFrames(ignoreCollisionStartFrames, [] {}, this));
    // Both waits carry empty actions; only their joint end matters, and it opens the contact
    // handlers. Direct calls to TriggerBreak do not look at canCollision and work from the start.
    delays->WaitAll(std::move(waits), [this] { canCollision = true; }, this);
}

void BreakableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!canCollision || !collision.gameObject) return;
    if (engine::LayerMask(ignoredCollisionLayers).Contains(collision.gameObject->Layer())) return;
    // The comparison is strict: with durability 5, a contact at exactly 5 leaves the prop whole
    // and one at 5.1 breaks it.
    if (glm::length(collision.relativeVelocity) > durability) TriggerBreak();
}

void BreakableObject::OnTriggerEnter(engine::Collider* other) {
    if (!other || !canCollision) return;
    if (engine::LayerMask(ignoredTriggerLayers).Contains(other->GetGameObject()->Layer())) return;
    engine::Collider* own = breakableCollider.Get();
    // Speed plays no part here. A solid prop ignores the trigger volumes it enters; only a prop
    // whose own collider is a trigger breaks this way.
    if (own && own->IsTrigger()) TriggerBreak();
}

// The latch is set before any event is raised, so a handler that calls TriggerBreak again returns
// at once. A call refused because the prop is inactive or _canBreak is false does not set it, and
// a later call can still break the prop.
void BreakableObject::TriggerBreak() {
    if (isTriggered || !IsActiveAndEnabled() || !_canBreak) return;
    isTriggered = true;
    const engine::LifeWeak alive = Lifetime();
    OnBeforeBreak.Raise();
    // A handler may have destroyed the prop; from here on every line touches members, so the check
    // has to come first.
    if (alive.expired()) return;

    engine::Transform* intact = GetTransform()->Find("object");
    // Stored because BreakRoutineStart reads the children of the intact look to match them with
    // the pieces.
    _destroyObject = intact;
    // Without a child named "object" nothing is removed and no pieces appear, yet isTriggered
    // stays set and OnBreak is still raised. IsTriggered and IsBroken differ in that case.
    if (intact) {
        engine::Object::Destroy(intact->GetGameObject());
        // Off at once as well, so the pieces that appear now do not meet the prop's own shape.
        if (engine::Collider* own = breakableCollider.Get()) {
            own->SetEnabled(false);
            engine::Object::Destroy(own);
        }
        if (auto* body = GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
        BreakRoutineStart();
    }
    OnBreak.Raise();
}

// The push comes on top of the scatter from the break itself. On a prop that is already broken the
// inner call returns early and the existing pieces are pushed again.
void BreakableObject::TriggerBreak(const engine::Vector3& direction, float force, float spreadPercent) {
    TriggerBreak();
    // A force of 200 with a spread of 25 gives 200 * 75 / 100 = 150 and 200 * 125 / 100 = 250.
    const float min = force * (100.0f - spreadPercent) / 100.0f;
    const float max = force * (spreadPercent + 100.0f) / 100.0f;
    for (engine::Rigidbody* body : FragmentsRigidbodies()) AddForce(body, direction, min, max);
}

void BreakableObject::AddForce(engine::Rigidbody* body, const engine::Vector3& d, float min, float max) {
    if (!body) return;
    const engine::Vector3 r = Uniform3(Level::RandomFor(this), min, max);
    // Each axis gets its own factor, so the push can lean away from the direction, but an axis
    // that is 0 in the direction stays 0.
    body->AddForce({d.x * r.x, d.y * r.y, d.z * r.z}, engine::ForceMode::Force);
    body->AddTorque(Uniform3(Level::RandomFor(this), -min, max), engine::ForceMode::Force);
}

void BreakableObject::AddForce(float force, int firstIndex) {
    const std::vector<engine::Rigidbody*> bodies = FragmentsRigidbodies();
    // A negative first index counts as 0 and one past the end touches nothing. The index refers to
    // the list of bodies still alive, so it shifts when an earlier piece is gone.
    for (std::size_t i = static_cast<std::size_t>(std::max(firstIndex, 0)); i < bodies.size(); ++i)
        AddForce(bodies[i], force);
}

void BreakableObject::AddForce(engine::Rigidbody* body, float force) {
    if (!body) return;
    body->AddForce(Uniform3(Level::RandomFor(this), -force, force), engine::ForceMode::Force);
    body->AddTorque(Uniform3(Level::RandomFor(this), -force, force), engine::ForceMode::Force);
}

void BreakableObject::SwitchRigidbodyKinematic(bool kinematic, int firstIndex) {
    const std::vector<engine::Rigidbody*> bodies = FragmentsRigidbodies();
    for (std::size_t i = static_cast<std::size_t>(std::max(firstIndex, 0)); i < bodies.size(); ++i)
        SwitchRigidbodyKinematic(bodies[i], kinematic);
}

void BreakableObject::SwitchRigidbodyKinematic(engine::Rigidbody* body, bool kinematic) {
    if (body) body->SetIsKinematic(kinematic);
}

// Skips references whose body no longer exists and returns plain pointers, meant for use at once
// and not for keeping across a wait.
std::vector<engine::Rigidbody*> BreakableObject::FragmentsRigidbodies() const {
    std::vector<engine::Rigidbody*> out;
    for (const auto& ref : fragmentsRigidbodies)
        if (engine::Rigidbody* body = ref.Get()) out.push_back(body);
    return out;
}

void BreakableObject::BreakRoutineStart() {
    // A second guard beside isTriggered: a second pass would create another set of pieces and
    // append to the same body list.
    if (broken) return;
    broken = true;
    engine::Transform* self = GetTransform();

    if (engine::ParticleSystem* particles = breakParticles.Get()) {
        if (auto* effect = engine::Instantiate(particles, self->Position(), self->Rotation())) {
            effect->Play();
            // The effect is created apart from the prop and removed after its own main duration,
            // whatever the prop's timings are.
            engine::Object::Destroy(effect->GetGameObject(), effect->main.duration);
        }
    }

    // Created under the prop, so the pieces start in its space. With no template, made and frags
    // stay null and the loops below have nothing to do, while sound, haptics and the timed steps
    // still run.
    engine::Transform* made = fragments ? engine::Instantiate(fragments.Get(), self) : nullptr;
    fragmentd = made;
    frags = made ? made->Find("fragments") : nullptr;
    if (made && !frags) engine::Log::Warning(GetGameObject()->Name() + ": fragments template has no \"fragments\" child");
    engine::Transform* pieces = frags.Get();
    engine::Transform* intact = _destroyObject.Get();
    for (int i = 0; pieces && i < pieces->ChildCount(); ++i) {
        engine::Transform* piece = pieces->GetChild(i);
        auto* body = piece->GetGameObject()->GetComponent<engine::Rigidbody>();
        if (!body) {
            engine::Log::Warning(GetGameObject()->Name() + ": fragment \"" + piece->GetGameObject()->Name() +
                                 "\" has no body");
            // A piece without a body stays visible but is left out of the list, so it gets no
            // force, no rescaling and no activity switch.
            continue;
        }
        fragmentsRigidbodies.emplace_back(body);
        if (_shouldSwitchFragmentsActivity && intact)
            for (int c = 0; c < intact->ChildCount(); ++c) {
                engine::GameObject* twin = intact->GetChild(c)->GetGameObject();
                // Pieces are paired with the intact parts by name: if the part "lid" was hidden on
                // the intact prop, the piece "lid" is hidden too. A piece without a namesake keeps
                // the template's state.
                if (twin->Name() == piece->GetGameObject()->Name()) piece->GetGameObject()->SetActive(twin->ActiveSelf());
            }
    }

    if (adaptiveScale) {
        // Moves the prop's scale into the pieces. With a prop scale of 2, a piece of scale 1 at
        // local x 0.5 becomes 1 * 2 * 0.95 = 1.9 at x 1.0; the prop then goes back to 1 so that
        // the scale is not applied twice. The factor of 0.95 leaves each piece slightly smaller
        // than its full size.
        const engine::Vector3 s = self->LocalScale();
        for (engine::Rigidbody* body : FragmentsRigidbodies()) {
            engine::Transform* t = body->GetTransform();
            t->SetLocalScale(t->LocalScale() * s * AdaptiveScaleCorrectionFactor);
            t->SetLocalPosition(t->LocalPosition() * s);
        }
        self->SetLocalScale(engine::Vector3(1.0f));
    }

    if (explosiveForce > 0.0f) {
        AddForce(explosiveForce, 0);
    } else {
        // With no explosive force the pieces start at rest.
        for (engine::Rigidbody* body : FragmentsRigidbodies()) body->SetVelocity(engine::Vector3(0.0f));
    }

    PlayBreak();
    StartCoroutine(AfterBreak());
}

void BreakableObject::PlayBreak() {
    // An info without a key skips the throttle and plays each time. With a key, a refusal silences
    // both the sound and the haptic impact.
    if (!breakMulticallInfo.Key.empty() && !MulticallLockerUtils::TryPlay(breakMulticallInfo)) return;
    if (AudioSystemUnit* sound = breakSound.Get())
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
    if (breakImpact != TapticPlugin::ImpactFeedback::None) TapticPlugin::TapticManager::Instance()->Impact(breakImpact);
}

// The three timings all count from the break: colliders off, pieces kinematic, everything gone.
engine::Routine BreakableObject::AfterBreak() {
    struct Step {
        float at;
        int what;
    };
    std::vector<Step> steps;
    if (waitForRemoveCollider > 0.0f) steps.push_back({waitForRemoveCollider, 0});
    // Kinematic pieces matter only if they last beyond that moment, so the step is added only when
    // it comes before destruction. With the defaults 10 is not below 2, which leaves the colliders
    // at 1 s and the destruction at 2 s.
    if (waitForRemoveRigid > 0.0f && waitForRemoveRigid < waitForDestroy) steps.push_back({waitForRemoveRigid, 1});
    // A waitForDestroy of 0 or less keeps the broken prop: the last step then runs after 1 s and
    // destroys nothing.
    steps.push_back({waitForDestroy > 0.0f ? waitForDestroy : 1.0f, 2});
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    float elapsed = 0.0f;
    for (const Step& step : steps) {
        // Step times count from the break, so each wait is the difference to the previous step:
        // steps at 1 and 2 wait 1 s and then 1 s more. The sort keeps these differences from going
        // negative.
        co_await engine::WaitForSeconds{step.at - elapsed};
        elapsed = step.at;
        if (step.what == 0) {
            // Looked up again after the wait, since the pieces may have been destroyed meanwhile.
            if (engine::Transform* pieces = frags.Get())
                for (int i = 0; i < pieces->ChildCount(); ++i)
                    if (auto* collider = pieces->GetChild(i)->GetGameObject()->GetComponent<engine::Collider>())
                        collider->SetEnabled(false);
        } else if (step.what == 1) {
            SwitchRigidbodyKinematic(true, 0);
        } else {
            if (waitForDestroy > 0.0f) {
                if (engine::Transform* made = fragmentd.Get()) engine::Object::Destroy(made->GetGameObject());
                engine::Object::Destroy(GetGameObject());
            }
            if (engine::Transform* made = fragmentd.Get()) made->SetParent(GetTransform(), true);
        }
    }
}

// The third arguments match the initial values in the header; change both together. Runtime state
// such as isTriggered and the body list is not stored.
void BreakableObject::Serialize(engine::Archive& ar) {
    ar.Field("fragments", fragments);
    ar.Field("_shouldSwitchFragmentsActivity", _shouldSwitchFragmentsActivity, false);
    ar.Field("waitForRemoveCollider", waitForRemoveCollider, 1.0f);
    ar.Field("waitForRemoveRigid", waitForRemoveRigid, 10.0f);
    ar.Field("waitForDestroy", waitForDestroy, 2.0f);
    ar.Field("explosiveForce", explosiveForce, 350.0f);
    ar.Field("durability", durability, 5.0f);
    ar.Field("breakParticles", breakParticles);
    ar.Field("adaptiveScale", adaptiveScale, false);
    ar.Field("breakMulticallInfo", breakMulticallInfo);
    ar.Field("breakSound", breakSound);
    ar.Field("breakImpact", breakImpact, TapticPlugin::ImpactFeedback::None);
    ar.Field("ignoredCollisionLayers", ignoredCollisionLayers, 0);
    ar.Field("ignoredTriggerLayers", ignoredTriggerLayers, 0);
    ar.Field("ignoreCollisionStartDelay", ignoreCollisionStartDelay, -1.0f);
    ar.Field("ignoreCollisionStartFrames", ignoreCollisionStartFrames, -1);
}

}  // namespace Quorvin::BreakableObjects
