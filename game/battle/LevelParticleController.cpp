/*
 * Takes each burst through timed steps. PlayVoxelBreak fetches a pooled copy, sizes, turns and
 * starts it, then one delay lets WriteParticles place the cubes and a later one pauses the burst.
 * Bursts and pause handles pile up until Dispose stops the pauses and returns the bursts.
 * Initialize has to run first, because it sizes _particles, a single buffer that all bursts share
 * and each write overwrites.
 */
#include "game/battle/LevelParticleController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/Level.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolUtils.h"
#include "game/core/services/DelayManager.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

namespace {

// Clamping keeps the cast in range: 1.2 becomes 255 and -0.1 becomes 0. An input of 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t Channel(float value) {
    // Halves round to even under the default rounding mode.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void LevelParticleController::Initialize() {
    _positiveForce = engine::MinMaxCurve(1.0f, _positiveForceCurve);
    _positiveForce.constantMax = 0.0f;
    _negativeForce = engine::MinMaxCurve(1.0f, _negativeForceCurve);
    _negativeForce.constantMax = 0.0f;
    // The lower bound of 0 matters because a negative count cast to size_t would ask for an
    // enormous buffer.
    if (engine::ParticleSystem* particle = _voxelBreakParticle.Get())
        _particles.resize(static_cast<std::size_t>(std::max(particle->main.maxParticles, 0)));
    _isInitialized = true;
}

void LevelParticleController::Dispose() {
    _isInitialized = false;
    // Pauses still waiting would otherwise reach bursts that the pool hands out again.
    if (DelayManager::HasInstance())
        for (engine::RoutineHandle& handle : _pauses)
            if (handle.IsRunning()) DelayManager::Instance()->StopExecuter(handle);
    _pauses.clear();
    for (const auto& ref : _createdParticles)
        if (engine::ParticleSystem* burst = ref.Get()) PoolUtils::ReturnToPool(burst->GetGameObject());
    // Emptied so that a second Dispose cannot return the same burst twice.
    _createdParticles.clear();
}

// Changes a copy, so the prepared curves stay as Initialize built them. A force of 0 takes the
// positive curve; -3 takes the negative one with constantMin at -3.
engine::MinMaxCurve LevelParticleController::CalculateForce(float force) const {
    engine::MinMaxCurve value = force >= 0.0f ? _positiveForce : _negativeForce;
    value.constantMin = force;
    return value;
}

std::vector<engine::ParticleSystem*> LevelParticleController::CreatedParticles() const {
    std::vector<engine::ParticleSystem*> out;
    for (const auto& ref : _createdParticles)
        if (engine::ParticleSystem* burst = ref.Get()) out.push_back(burst);
    return out;
}

// The current level comes first, and its root is returned even when null; the level above this
// component is asked only if there is no current one.
engine::Transform* LevelParticleController::SpawnRoot() const {
    if (CommonLevelsManager::HasInstance())
        if (CommonLevel* level = CommonLevelsManager::Instance()->CurrentLevel()) return level->SpawnObjectsRoot();
    if (CommonLevel* own = GetGameObject()->GetComponentInParent<CommonLevel>()) return own->SpawnObjectsRoot();
    return nullptr;
}

void LevelParticleController::PlayVoxelBreak(const VoxelBreakInfo& info) {
    engine::ParticleSystem* original = _voxelBreakParticle.Get();
    if (!original || info.Count <= 0) return;
    engine::GameObject* copy = PoolManager::Instance()->GetFromPool(
        original->GetGameObject(), info.Position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), SpawnRoot());
    engine::ParticleSystem* burst = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!burst) return;
    _createdParticles.emplace_back(burst);
    ++_playedBreaks;

    burst->main.maxParticles = info.Count;
    burst->collision.maxCollisionShapes = info.Count;
    // A force of almost zero length gives no direction to look along, so the shape's rotation is
    // left alone.
    if (glm::length(info.Force) > 1e-5f)
        burst->shape.rotation = engine::quat::EulerAngles(engine::quat::LookRotation(info.Force));
    burst->Play();

    engine::Ref<engine::ParticleSystem> ref(burst);
    // The record is captured by value, since the caller's own may be gone when the delay runs; the
    // burst is looked up again for the same reason.
    DelayManager::Instance()->ExecuteBeforeLateUpdate(
        [this, ref, info] {
            if (engine::ParticleSystem* live = ref.Get()) WriteParticles(live, info);
        },
        this);
    // A template lasting 5 seconds is paused after 3.
    const float pauseAfter = burst->main.duration - 2.0f;
    _pauses.push_back(DelayManager::Instance()->ExecuteInTime(
        pauseAfter,
        [ref] {
            if (engine::ParticleSystem* live = ref.Get()) live->Pause();
        },
        this));
}

void LevelParticleController::WriteParticles(engine::ParticleSystem* burst, const VoxelBreakInfo& info) {
    const int live = burst->GetParticles(_particles);
    // The smallest bound keeps the index inside both lists: 30 live particles, a Count of 40 and
    // 35 records give 30 writes.
    const int n = std::min({live, info.Count, static_cast<int>(info.Voxels.size())});
    // Records are world places; a burst simulated in its own space gets them in that space.
    const engine::Matrix4x4 toSimulation = glm::inverse(burst->SimulationToWorld());
    for (int i = 0; i < n; ++i) {
        const VoxelParticleInfo& record = info.Voxels[static_cast<std::size_t>(i)];
        engine::Particle& particle = _particles[static_cast<std::size_t>(i)];
        // With w at 1 the matrix's translation applies to the point as well as its rotation and
        // scale.
        particle.position = engine::Vector3(toSimulation * engine::Vector4(record.Position, 1.0f));
        particle.startColor = engine::Color32(Channel(record.Color.r), Channel(record.Color.g),
                                              Channel(record.Color.b), Channel(record.Color.a));
    }
    // Hands back the full live count instead of n, so particles without a record are returned
    // unchanged.
    burst->SetParticles(_particles, live);
}

// CalculateForce reads what Initialize built from these curves, so newly loaded ones count only
// after another Initialize.
void LevelParticleController::Serialize(engine::Archive& ar) {
    ar.Field("_impulseMultiplier", _impulseMultiplier, 1.0f);
    ar.Field("_voxelBreakParticle", _voxelBreakParticle);
    ar.Field("_positiveForceCurve", _positiveForceCurve);
    ar.Field("_negativeForceCurve", _negativeForceCurve);
}

}  // namespace Quorvin
