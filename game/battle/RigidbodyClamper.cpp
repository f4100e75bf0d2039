/*
 * Limits a rigidbody's linear and angular speed from a list of entries. Awake finds the body and
 * sets its own spin maximum; FixedUpdate then checks the entries in list order through Capped,
 * which shortens a vector but keeps its direction.
 */
#include "game/battle/RigidbodyClamper.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/object/GameObject.h"

namespace Quorvin {

namespace {

// A negative maximum counts as 0 (it must not turn the motion around).
engine::Vector3 Capped(const engine::Vector3& v, float max) {
    max = std::max(max, 0.0f);
    const float length = glm::length(v);
    if (length <= max) return v;
    // For v = (6, 8, 0) and max 5 the length is 10, the factor 0.5 and the result (3, 4, 0).
    return length > 0.0f ? v * (max / length) : v;
}

}  // namespace

void RigidbodyClamper::Awake() {
    if (!_rigidbody) _rigidbody = GetGameObject()->GetComponent<engine::Rigidbody>();
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    for (const ClampInfo& info : _clampInfos)
        if (info.Type == ClampType::AngularVelocity) {
            body->SetMaxAngularVelocity(info.MaxValue);
            break;
        }
}

void RigidbodyClamper::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body) {
        SetEnabled(false);
        return;
    }
    // The velocity is read afresh for each entry, not once per step, so several entries of one
    // type work one after another.
    for (const ClampInfo& info : _clampInfos) {
        switch (info.Type) {
            case ClampType::Velocity: {
                const engine::Vector3 v = body->Velocity();
                if (glm::length(v) > info.MaxValue) body->SetVelocity(Capped(v, info.MaxValue));
                break;
            }
            case ClampType::AngularVelocity: {
                const engine::Vector3 w = body->AngularVelocity();
                if (glm::length(w) > info.MaxValue) body->SetAngularVelocity(Capped(w, info.MaxValue));
                break;
            }
            case ClampType::None:
                break;
        }
    }
}

// Changes the entries only: the body's own spin maximum stays as Awake set it.
void RigidbodyClamper::SetClampValue(float value, ClampType type) {
    for (ClampInfo& info : _clampInfos)
        if (info.Type == type) info.MaxValue = value;
}

}  // namespace Quorvin
