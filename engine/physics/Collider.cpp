/*
 * Keeps one collider in the physics world in step with its object's transform, layer and owning
 * body. OnEnable registers with the system and calls Rebind, which picks the body, builds a
 * description and creates or updates the world's collider; SyncFromTransform later pushes just the
 * differences. The values last sent are cached in pose_, scale_, layer_ and reports_, and
 * seenVersion_ lets an unmoved transform be skipped. Setters store their value first and touch the
 * world only while id_ is set, so changes made while disabled take effect at the next creation.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Archive.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics::detail::ColliderDesc;
using physics::detail::Pose;

namespace {

bool SamePose(const Pose& a, const Pose& b) {
    constexpr float kEps = 1e-6f;
    // The tolerance applies to each axis separately. A quaternion and its negation are the same
    // rotation, hence the absolute value of the dot product.
    return glm::all(glm::lessThanEqual(glm::abs(a.position - b.position), glm::vec3(kEps))) &&
           std::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - kEps;
}

}  // namespace

physics::detail::PhysicsWorld* Collider::World() const {
    return system_ ? &system_->World() : nullptr;
}

void Collider::OnEnable() {
    system_ = &PhysicsSystem::Get();
    system_->Register(this);
    Rebind();
}

void Collider::OnDisable() {
    // The body's list must drop this collider while body_ still points to it. Clearing id_
    // afterwards turns the setters and SyncFromTransform into plain stores or no-ops.
    if (body_) body_->RemoveAttached(this);
    body_ = nullptr;
    if (auto* w = World()) w->DestroyCollider(id_);
    id_ = {};
    if (system_) system_->Unregister(this);
}

Rigidbody* Collider::FindBody() const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent.
    // Rigidbodies without a live body are passed over.
    for (GameObject* g = GetGameObject(); g; g = g->Parent())
        if (Rigidbody* rb = g->GetComponent<Rigidbody>(); rb && rb->HasBody()) return rb;
    return nullptr;
}

Pose Collider::PoseFor(const Rigidbody* body) const {
    Transform* t = GetTransform();
    Pose world{t->TransformPoint(center_), t->Rotation()};
    if (!body) return world;
    Transform* bt = body->GetTransform();
    Quaternion inv = glm::inverse(bt->Rotation());
    // Expresses the world pose in the body's frame, leaving out the body's scale: with an
    // unrotated body at x = 10 and the shape at x = 12, the result is x = 2.
    return Pose{inv * (world.position - bt->Position()), glm::normalize(inv * world.rotation)};
}

bool Collider::WantsContacts(const Rigidbody* body) const {
    auto listens = [](const GameObject* g) {
        for (const auto& c : g->Components())
            if (c->Hooks() & kHookCollision) return true;
        return false;
    };
    const GameObject* go = GetGameObject();
    if (listens(go)) return true;
    // The body's object is searched only when it is a different one, as the collider's own was
    // searched above.
    return body && body->GetGameObject() != go && listens(body->GetGameObject());
}

ColliderDesc Collider::MakeDesc(const Rigidbody* body) const {
    ColliderDesc d;
    d.shape = MakeShape(GetTransform()->LossyScale());
    d.pose = PoseFor(body);
    d.layer = GetGameObject()->Layer();
    d.isTrigger = isTrigger_;
    d.friction = friction_;
    d.bounciness = bounciness_;
    d.reportContacts = WantsContacts(body);
    d.user = const_cast<Collider*>(this);
    return d;
}

void Collider::Rebind() {
    auto* w = World();
    if (!w || !IsActiveAndEnabled()) return;
    Rigidbody* rb = FindBody();
    ColliderDesc d = MakeDesc(rb);
    // The trigger flag and material are not compared, because their setters send them to the world
    // directly.
    if (w->IsValid(id_) && rb == body_ && d.layer == layer_ && d.reportContacts == reports_ &&
        GetTransform()->LossyScale() == scale_ && SamePose(d.pose, pose_)) {
        // Recording the version here keeps the next SyncFromTransform from repeating the
        // comparison.
        seenVersion_ = GetTransform()->WorldVersion();
        return;  // already where it belongs (a body above was enabled, say)
    }
    physics::detail::BodyId bodyId = rb ? rb->BodyHandle() : physics::detail::BodyId{};
    if (!w->IsValid(id_)) {
        id_ = w->CreateCollider(d, bodyId);
    } else {
        w->SetColliderShape(id_, d.shape);
        w->SetColliderLayer(id_, d.layer);
        w->SetColliderTrigger(id_, d.isTrigger);
        w->SetColliderReportsContacts(id_, d.reportContacts);
        w->AttachCollider(id_, bodyId, d.pose);
    }
    // The attachment lists change only when the body does, so a rebind to the same body does not
    // add the collider twice.
    if (body_ != rb) {
        if (body_) body_->RemoveAttached(this);
        body_ = rb;
        if (rb) rb->AddAttached(this);
    }
    pose_ = d.pose;
    scale_ = GetTransform()->LossyScale();
    layer_ = d.layer;
    reports_ = d.reportContacts;
    seenVersion_ = GetTransform()->WorldVersion();
}

void Collider::DetachFromBody() {
    // Cleared first so that Rebind does not call RemoveAttached on the departing body. That body
    // must already report HasBody() as false, or FindBody would choose it again.
    body_ = nullptr;
    Rebind();
}

void Collider::SyncFromTransform() {
    auto* w = World();
    if (!w || !id_.IsSet()) return;
    GameObject* go = GetGameObject();
    // Layer and listeners are checked ahead of the version test, so a change to them is sent even
    // if the transform has not moved.
    if (go->Layer() != layer_) {
        layer_ = go->Layer();
        w->SetColliderLayer(id_, layer_);
    }
    // Listeners may have been added or removed since the last step.
    if (bool wants = WantsContacts(body_); wants != reports_) {
        reports_ = wants;
        w->SetColliderReportsContacts(id_, wants);
    }
    Transform* t = GetTransform();
    std::uint64_t version = t->WorldVersion();
    if (version == seenVersion_) return;
    seenVersion_ = version;
    // Off its body's own object, a move may be a reparenting onto another body.
    if (!body_ || body_->GetGameObject() != go) {
        // Rebind refreshes shape, pose and caches together, so nothing is left to do after it.
        if (FindBody() != body_) {
            Rebind();
            return;
        }
    }
    Vector3 scale = t->LossyScale();
    if (scale != scale_) {
        scale_ = scale;
        w->SetColliderShape(id_, MakeShape(scale));
    }
    Pose p = PoseFor(body_);
    // When body and collider move together, the world version changes but the relative pose does
    // not, so nothing is sent. Without a body, the pose is sent after every transform change.
    if (!body_ || !SamePose(p, pose_)) {
        pose_ = p;
        w->SetColliderPose(id_, p);
    }
}

void Collider::NoteWritten() {
    // Marks the transform's present state as already known, so SyncFromTransform does not send it
    // back as a move. It has to run after the transform is written.
    seenVersion_ = GetTransform()->WorldVersion();
}

void Collider::ShapeChanged() {
    auto* w = World();
    if (!w || !id_.IsSet()) return;
    // Storing the scale used here spares SyncFromTransform from rebuilding the same shape.
    scale_ = GetTransform()->LossyScale();
    w->SetColliderShape(id_, MakeShape(scale_));
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (auto* w = World(); w && id_.IsSet()) w->SetColliderTrigger(id_, trigger);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    if (auto* w = World(); w && id_.IsSet()) {
        // The center is part of the pose, not the shape, and changing it leaves the transform
        // alone, so the new pose must be sent from here.
        pose_ = PoseFor(body_);
        w->SetColliderPose(id_, pose_);
    }
}

void Collider::SetMaterial(float friction, float bounciness) {
    friction_ = friction;
    bounciness_ = bounciness;
    if (auto* w = World(); w && id_.IsSet()) w->SetColliderMaterial(id_, friction, bounciness);
}

Bounds Collider::GetBounds() const {
    Transform* t = GetTransform();
    if (!id_.IsSet()) return Bounds(t->Position(), Vector3(0.0f));
    // Passing no body gives the world pose, computed from the current transform and not from the
    // cached pose_.
    physics::detail::Aabb box = physics::detail::ShapeBounds(MakeShape(t->LossyScale()), PoseFor(nullptr));
    Bounds b;
    b.SetMinMax(box.min, box.max);
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return physics::detail::ClosestPointOnShape(MakeShape(GetTransform()->LossyScale()), PoseFor(nullptr),
                                                position);
}

}  // namespace engine

namespace engine {

void Collider::Serialize(Archive& ar) {
    bool enabled = Enabled();
    ar.Field("_enabled", enabled, true);
    ar.Field("_isTrigger", isTrigger_, false);
    ar.Field("_center", center_, Vector3(0.0f));
    ar.Field("_friction", friction_, 0.6f);
    ar.Field("_bounciness", bounciness_, 0.0f);
    // Applied after the fields are read, so that enabling works with the loaded values.
    if (ar.IsReading() && enabled != Enabled()) SetEnabled(enabled);
}

void Collider::OnAfterLoad() {
    if (!id_.IsSet()) return;  // OnEnable makes the shape from the fields
    // Runs the setters with the values already held, to push them to the live collider;
    // ShapeChanged does the same for the dimensions behind MakeShape.
    SetIsTrigger(isTrigger_);
    SetCenter(center_);
    SetMaterial(friction_, bounciness_);
    ShapeChanged();
}

}  // namespace engine
