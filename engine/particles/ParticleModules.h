#pragma once
// The settings of a particle system, grouped as the modules designers know: main, emission,
// shape, collision, colour and size over lifetime, rendering. Plain data with documented
// defaults; a system reads them at every step, so they may change while it plays.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/EnumNames.h"
#include "engine/object/Transform.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {
class Archive;
}

namespace engine {

class GameObject;

// One live particle. Positions and velocities are in the system's simulation space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;      // seconds
    float remainingLifetime = 1.0f;  // seconds; 0 or less and the particle dies
    float startSize = 1.0f;
    float rotation = 0.0f;         // degrees (billboards turn about the view axis)
    float angularVelocity = 0.0f;  // degrees per second
    Color32 startColor{255, 255, 255, 255};
    std::uint32_t randomSeed = 0;

    float age() const { return startLifetime - remainingLifetime; }
    float normalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
inline std::span<const engine::EnumName<ParticleSystemSimulationSpace>> EnumNames(
    ParticleSystemSimulationSpace) {
    static constexpr engine::EnumName<ParticleSystemSimulationSpace> names[] = {
        {ParticleSystemSimulationSpace::Local, "Local"}, {ParticleSystemSimulationSpace::World, "World"}};
    return names;
}
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
inline std::span<const engine::EnumName<ParticleSystemStopAction>> EnumNames(ParticleSystemStopAction) {
    static constexpr engine::EnumName<ParticleSystemStopAction> names[] = {
        {ParticleSystemStopAction::None, "None"},
        {ParticleSystemStopAction::Disable, "Disable"},
        {ParticleSystemStopAction::Destroy, "Destroy"},
        {ParticleSystemStopAction::Callback, "Callback"}};
    return names;
}
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct MainModule {
    void Serialize(engine::Archive& ar);
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    MinMaxCurve startDelay = 0.0f;  // seconds before the first cycle
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;  // units / s along the shape's direction
    MinMaxCurve startSize = 1.0f;
    MinMaxCurve startRotation = 0.0f;  // degrees
    MinMaxGradient startColor = Color::white;
    MinMaxCurve gravityModifier = 0.0f;  // times 9.81 units / s^2 downwards
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;  // real time: goes on at time scale 0
    bool playOnAwake = true;       // plays whenever the system is enabled
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleSystemBurst {
    void Serialize(engine::Archive& ar);
    float time = 0.0f;  // seconds into the cycle
    int minCount = 30;
    int maxCount = 30;
    int cycleCount = 1;  // 0 = repeat for the whole cycle
    float repeatInterval = 0.01f;
    float probability = 1.0f;  // 0..1

    ParticleSystemBurst() = default;
    ParticleSystemBurst(float t, int count) : time(t), minCount(count), maxCount(count) {}
    ParticleSystemBurst(float t, int min, int max) : time(t), minCount(min), maxCount(max) {}
};

struct EmissionModule {
    void Serialize(engine::Archive& ar);
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // particles per second (time along the cycle)
    std::vector<ParticleSystemBurst> bursts;

    int burstCount() const { return static_cast<int>(bursts.size()); }
    void SetBursts(std::vector<ParticleSystemBurst> b) { bursts = std::move(b); }
};

enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };
inline std::span<const engine::EnumName<ParticleSystemShapeType>> EnumNames(ParticleSystemShapeType) {
    static constexpr engine::EnumName<ParticleSystemShapeType> names[] = {
        {ParticleSystemShapeType::Sphere, "Sphere"},
        {ParticleSystemShapeType::Hemisphere, "Hemisphere"},
        {ParticleSystemShapeType::Cone, "Cone"},
        {ParticleSystemShapeType::Box, "Box"},
        {ParticleSystemShapeType::Circle, "Circle"}};
    return names;
}

// Emission shape in the system's space, placed by position / rotation (Euler degrees) / scale.
// Cones open around +Z; boxes emit along +Z; spheres and circles outwards.
struct ShapeModule {
    void Serialize(engine::Archive& ar);
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;  // 1 = the whole volume, 0 = the surface only
    float angle = 25.0f;           // cone half angle, degrees
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
    float randomDirectionAmount = 0.0f;  // 0..1 blend toward a random direction
};

// A world collision query for one particle's move from `from` to `to`.
struct ParticleCollisionQuery {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    float radius = 0.0f;
    int layerMask = -1;
    int maxCollisionShapes = 256;
};
struct ParticleCollisionHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    GameObject* collider = nullptr;
};
// Answers world collision queries (the physics module installs one); true on a hit.
using ParticleWorldCollider = std::function<bool(const ParticleCollisionQuery&, ParticleCollisionHit&)>;
void SetParticleWorldCollider(ParticleWorldCollider collider);
const ParticleWorldCollider& GetParticleWorldCollider();

enum class ParticleSystemCollisionType { Planes = 0, World = 1 };
inline std::span<const engine::EnumName<ParticleSystemCollisionType>> EnumNames(ParticleSystemCollisionType) {
    static constexpr engine::EnumName<ParticleSystemCollisionType> names[] = {
        {ParticleSystemCollisionType::Planes, "Planes"}, {ParticleSystemCollisionType::World, "World"}};
    return names;
}

// World collisions: High sweeps the particle's sphere; Low casts a ray along the path, stretched
// by the radius, and sets the particle back off the surface by the radius - exact for a particle
// falling straight onto a surface, close for others, and far cheaper for many small particles.
enum class ParticleSystemCollisionQuality { High = 0, Low = 1 };
inline std::span<const engine::EnumName<ParticleSystemCollisionQuality>> EnumNames(ParticleSystemCollisionQuality) {
    static constexpr engine::EnumName<ParticleSystemCollisionQuality> names[] = {
        {ParticleSystemCollisionQuality::High, "High"}, {ParticleSystemCollisionQuality::Low, "Low"}};
    return names;
}

// A collision plane: through the transform, facing its up, when set; else point / normal.
struct ParticleCollisionPlane {
    void Serialize(engine::Archive& ar);
    Ref<Transform> transform;
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
};

struct CollisionModule {
    void Serialize(engine::Archive& ar);
    bool enabled = false;
    ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
    ParticleSystemCollisionQuality quality = ParticleSystemCollisionQuality::High;
    std::vector<ParticleCollisionPlane> planes;
    float dampen = 0.0f;        // 0..1 speed lost at a hit
    float bounce = 1.0f;        // share of the normal speed kept, reversed
    float lifetimeLoss = 0.0f;  // share of the start lifetime lost at a hit
    float minKillSpeed = 0.0f;  // slower after a hit and the particle dies
    float radiusScale = 1.0f;   // collision radius = half the particle size times this
    // World collisions: the most collider shapes a query may consider (handed to the collider).
    int maxCollisionShapes = 256;
    int collidesWith = -1;  // layer mask for world collisions
    bool sendCollisionMessages = false;
    // Per-system world collider; the global one (SetParticleWorldCollider) when empty.
    ParticleWorldCollider worldCollider;

    void AddPlane(Transform* t) { planes.push_back({Ref<Transform>(t)}); }
    void AddPlane(const Vector3& point, const Vector3& normal) { planes.push_back({{}, point, normal}); }
    int planeCount() const { return static_cast<int>(planes.size()); }
};

struct ColorOverLifetimeModule {
    void Serialize(engine::Archive& ar);
    bool enabled = false;
    Color start = Color::white;  // multiplies the start colour at birth...
    Color end = Color::white;    // ...and at death
};

struct SizeOverLifetimeModule {
    void Serialize(engine::Archive& ar);
    bool enabled = false;
    MinMaxCurve size = 1.0f;  // over the normalised age
};

enum class ParticleRenderMode { Billboard = 0, Cube = 1 };
inline std::span<const engine::EnumName<ParticleRenderMode>> EnumNames(ParticleRenderMode) {
    static constexpr engine::EnumName<ParticleRenderMode> names[] = {
        {ParticleRenderMode::Billboard, "Billboard"}, {ParticleRenderMode::Cube, "Cube"}};
    return names;
}

struct ParticleRenderSettings {
    void Serialize(engine::Archive& ar);
    bool enabled = true;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    Color tint = Color::white;
    int sortingOrder = 0;
};

struct ParticleCollisionEvent {
    Vector3 intersection{0.0f};  // world space
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector3 velocity{0.0f};  // before the hit
    GameObject* collider = nullptr;
};

}  // namespace engine
