/*
 * The shape builders feed the body and collider builders, which create objects in the caller's
 * PhysicsWorld and return ids for them. Stepping then advances that world, and the counters read
 * the contact and trigger events it exposes at the moment they are called. No state is kept here,
 * so the world passed in carries everything from one call to the next.
 */
#pragma once
// Small builders for physics-world tests: a ground slab, boxes, spheres, and stepping helpers.
#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <vector>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::physics::detail::testing {

constexpr float kStep = 0.02f;

// A static 100 x 1 x 100 slab whose top face is at y = 0.
inline ColliderId AddGround(PhysicsWorld& w, int layer = 0) {
    ColliderDesc d;
    d.shape.type = ShapeType::Box;
    d.shape.size = glm::vec3(100, 1, 100);
    // The pose is the centre of the box: -0.5 plus half the height of 1 puts the top at 0.
    d.pose.position = glm::vec3(0, -0.5f, 0);
    d.layer = layer;
    return w.CreateCollider(d);
}

inline ShapeDesc BoxShape(glm::vec3 size) {
    ShapeDesc s;
    s.type = ShapeType::Box;
    s.size = size;
    return s;
}

inline ShapeDesc SphereShape(float radius) {
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    return s;
}

struct BodyAndCollider {
    BodyId body;
    ColliderId collider;
};

inline BodyAndCollider AddBody(PhysicsWorld& w, const ShapeDesc& shape, glm::vec3 position, float mass = 1.0f,
                               int layer = 0) {
    BodyDesc bd;
    bd.pose.position = position;
    bd.mass = mass;
    // The body must exist before its collider, which is attached by id. The position goes on the
    // body alone; the collider's pose keeps its default.
    BodyId b = w.CreateBody(bd);
    ColliderDesc cd;
    cd.shape = shape;
    cd.layer = layer;
    return {b, w.CreateCollider(cd, b)};
}

inline BodyAndCollider AddBox(PhysicsWorld& w, glm::vec3 position, float size = 1.0f, float mass = 1.0f,
                              int layer = 0) {
    return AddBody(w, BoxShape(glm::vec3(size)), position, mass, layer);
}

inline ColliderId AddTrigger(PhysicsWorld& w, const ShapeDesc& shape, glm::vec3 position, BodyId body = {}) {
    ColliderDesc d;
    d.shape = shape;
    // Unlike AddBody, the position is set on the collider itself, even when a body is given.
    d.pose.position = position;
    d.isTrigger = true;
    return w.CreateCollider(d, body);
}

inline void StepN(PhysicsWorld& w, int n, float dt = kStep) {
    for (int i = 0; i < n; ++i)
        w.Step(dt);
}

inline int CountContacts(const PhysicsWorld& w, ContactPhase phase) {
    int n = 0;
    for (const ContactEvent& e : w.ContactEvents())
        n += e.phase == phase;
    return n;
}

inline int CountTriggers(const PhysicsWorld& w, ContactPhase phase) {
    int n = 0;
    for (const TriggerEvent& e : w.TriggerEvents())
        n += e.phase == phase;
    return n;
}

inline bool SamePair(ColliderId a, ColliderId b, ColliderId x, ColliderId y) {
    return (a == x && b == y) || (a == y && b == x);
}

inline bool BitwiseEqual(const Pose& a, const Pose& b) {
    // Stricter than ==: 0.0 and -0.0 count as different, while NaNs with identical bits count as
    // equal.
    return std::memcmp(&a.position, &b.position, sizeof(a.position)) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof(a.rotation)) == 0;
}

}  // namespace engine::physics::detail::testing
