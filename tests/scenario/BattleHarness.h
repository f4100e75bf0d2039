#pragma once
// Whole-level runs on the shipped battle content: the real arena and fighter templates loaded
// from the project's assets, stepped headless on the manual clock. Helpers measure what a person
// would notice: whether joints hold together, whether bodies fly off, and a hash of every body's
// pose for comparing two runs.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace battle_test {

inline constexpr const char* kFighters[] = {"PlayerFighter", "EnemyBrute", "EnemyZombie", "EnemyNinja"};

inline engine::GameObject* LoadTemplate(const std::string& path) {
    return engine::Resources::Load<engine::GameObject>(path);
}

// Each joint's anchor as its connected body saw it when the check started: a joint that holds
// keeps the two points together.
class JointWatch {
public:
    explicit JointWatch(engine::GameObject* root) {
        for (engine::ConfigurableJoint* j : root->GetComponentsInChildren<engine::ConfigurableJoint>(true)) {
            if (!j->ConnectedBody()) continue;
            const engine::Vector3 world = j->GetTransform()->TransformPoint(j->Anchor());
            entries_.push_back({j, j->ConnectedBody()->GetTransform()->InverseTransformPoint(world)});
        }
    }
    // The largest distance, in metres, between a joint's two anchor points now.
    float WorstGap() const {
        float worst = 0.0f;
        for (const Entry& e : entries_) {
            if (!e.joint || !e.joint->ConnectedBody()) continue;
            const engine::Vector3 own = e.joint->GetTransform()->TransformPoint(e.joint->Anchor());
            const engine::Vector3 other = e.joint->ConnectedBody()->GetTransform()->TransformPoint(e.connectedLocal);
            worst = std::max(worst, glm::length(own - other));
        }
        return worst;
    }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        engine::ConfigurableJoint* joint;
        engine::Vector3 connectedLocal;
    };
    std::vector<Entry> entries_;
};

// The fastest body under `root`, in m/s; infinity when a pose is not a number.
inline float FastestBody(engine::GameObject* root) {
    float fastest = 0.0f;
    for (engine::Rigidbody* b : root->GetComponentsInChildren<engine::Rigidbody>(true)) {
        const engine::Vector3 v = b->Velocity();
        const engine::Vector3 p = b->GetTransform()->Position();
        if (!std::isfinite(p.x + p.y + p.z + v.x + v.y + v.z)) return INFINITY;
        fastest = std::max(fastest, glm::length(v));
    }
    return fastest;
}

// FNV-1a over the exact bits of every body's position and rotation, in hierarchy order.
inline std::uint64_t PoseHash(const std::vector<engine::GameObject*>& roots) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto mix = [&](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 0x100000001b3ull;
        }
    };
    for (engine::GameObject* root : roots)
        for (engine::Rigidbody* b : root->GetComponentsInChildren<engine::Rigidbody>(true)) {
            const engine::Vector3 p = b->GetTransform()->Position();
            const engine::Quaternion q = b->GetTransform()->Rotation();
            mix(p.x), mix(p.y), mix(p.z);
            mix(q.w), mix(q.x), mix(q.y), mix(q.z);
        }
    return h;
}

inline engine::Transform* Find(engine::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root->GetTransform();
    for (const auto& child : root->Children())
        if (engine::Transform* t = Find(child.get(), name)) return t;
    return nullptr;
}

}  // namespace battle_test
