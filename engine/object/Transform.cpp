/*
 * Keeps each object's local pose and derives its world pose on demand. Setters write local values,
 * then mark this transform and its whole subtree dirty; the next world read refreshes the
 * ancestors first and caches the result. World-space setters convert through the parent, so the
 * local pose stays the single source. Parent and children are held by the GameObject, and the
 * hierarchy methods go through it.
 */
#include "engine/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {
// One counter serves all transforms and its first value is 1, so a version of 0 means the
// transform was never marked.
std::uint64_t NextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

void Transform::MarkDirty() {
    if (!dirty_) {
        dirty_ = true;
    }
    // Taken even when already dirty: a system that noted the version after the first of two moves
    // would otherwise miss the second. For the same reason the children are visited on every call.
    version_ = NextVersion();
    // Runs before the children are marked, so their cached world poses can still be the old ones
    // inside the hook.
    OnTransformChanged();
    if (GameObject* go = GetGameObject())
        for (const auto& child : go->children_) child->transform_->MarkDirty();
}

// Recurses upwards through the parent's own getters. The caches are mutable, so even a const read
// writes to a dirty transform.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position
    // as the last column (two matrix products fewer on every move of a physics body's parent).
    Matrix4x4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vector4(localPosition_, 1.0f);
    if (Transform* p = Parent()) {
        world_ = p->LocalToWorldMatrix() * local;
        // Composed from quaternions instead of being read back from the matrix, whose columns also
        // carry scale.
        worldRotation_ = glm::normalize(p->Rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    // The inverse is only flagged here, so transforms that nobody asks for it never pay for the
    // inversion.
    inverseStale_ = true;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // mat4_cast expects a unit quaternion; any other length would leak into the matrix as
    // distortion.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}
Vector3 Transform::LocalEulerAngles() const { return quat::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(quat::Euler(d)); }

Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = (14 - 10) / 2
    // = 2.
    if (Transform* parent = Parent()) localPosition_ = Vector3(parent->WorldToLocalMatrix() * Vector4(p, 1.0f));
    else localPosition_ = p;
    MarkDirty();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for local, hence the inverse on the left.
    if (Transform* parent = Parent()) localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * q);
    else localRotation_ = glm::normalize(q);
    MarkDirty();
}

// Sets both parts before a single MarkDirty, so the subtree is walked and the hook called once,
// not twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (Transform* parent = Parent()) {
        localPosition_ = Vector3(parent->WorldToLocalMatrix() * Vector4(p, 1.0f));
        localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * q);
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
    }
    MarkDirty();
}

Vector3 Transform::EulerAngles() const { return quat::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(quat::Euler(d)); }

// Multiplies the scales up the chain and ignores rotations, so it is only approximate when a
// rotated child sits under a non-uniform scale.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale_;
    return s;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
Matrix4x4 Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    if (inverseStale_) {
        worldInverse_ = glm::inverse(world_);
        inverseStale_ = false;
    }
    return worldInverse_;
}
Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
// The w of 0 drops the translation but keeps the scale, unlike TransformDirection, which only
// rotates.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // In Self space the delta is turned but not scaled, so its length is in world units in both
    // cases.
    if (relativeTo == Space::World) SetPosition(Position() + delta);
    else SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = quat::Euler(euler);
    // The order of the product decides the axes: q on the right turns about the object's own axes,
    // q on the left about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    Vector3 u = up;
    // An up vector almost parallel to the direction would make the cross product vanish. Looking
    // straight down with up = Y, |dir.y| is 1, so Z takes its place.
    if (std::abs(glm::dot(dir, glm::normalize(u))) > 0.9999f) u = std::abs(dir.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    // Left-handed look rotation: columns are right, up, forward.
    Vector3 right = glm::normalize(glm::cross(u, dir));
    Vector3 newUp = glm::cross(dir, right);
    glm::mat3 m(right, newUp, dir);
    SetRotation(glm::quat_cast(m));
}

Transform* Transform::Parent() const {
    GameObject* go = GetGameObject();
    return (go && go->parent_) ? go->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    GameObject* newParent = parent ? parent->GetGameObject() : nullptr;
    if (!go || newParent == go->parent_) return;
    // Walks up from the new parent; meeting this object there means it would become its own
    // ancestor.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == go) return;  // would make a cycle
    // The world pose must be read before Reattach, because afterwards Parent() already gives the
    // new parent.
    Vector3 wp = Position();
    Quaternion wr = Rotation();
    Vector3 ws = LossyScale();
    Scene* scene = newParent ? newParent->scene_ : go->scene_;
    go->Reattach(newParent, scene);
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = Vector3(parent->WorldToLocalMatrix() * Vector4(wp, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * wr);
            Vector3 ps = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 gives 3. A parent axis of 0 gives 0
            // instead of a division by zero.
            localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Needed even when the local pose is kept, since the new parent changes the world pose.
    MarkDirty();
    OnParentChanged();
}

int Transform::ChildCount() const {
    GameObject* go = GetGameObject();
    return go ? static_cast<int>(go->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* go = GetGameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->children_.size())) return nullptr;
    return go->children_[index]->transform_;
}

// Takes the first match at each level and does not backtrack: if only the second of two children
// named "a" holds "b", "a/b" gives null. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->GetGameObject()->children_)
            if (child->Name() == part) {
                next = child->transform_;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == parent) return true;
    return false;
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return const_cast<Transform*>(t);
}


void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The loop relies on SetParent taking the child out of the list, so index 0 is a new child each
// round.
void Transform::DetachChildren() {
    while (ChildCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
