#pragma once
// Shows the cubes the level's voxel bodies remove as particles: each removal pass takes one pooled
// burst of the break template, sized to the cubes removed and turned along the hit, and in that
// frame's late pass writes every cube's place and colour into one live particle. The burst pauses
// shortly before its template's duration ends (the debris stays where it fell) and goes back to
// its pool when the level is disposed.
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Routine.h"
#include "game/battle/VoxelPart.h"

namespace Quorvin {

class LevelParticleController : public engine::MonoBehaviour {
public:
    virtual void Initialize();
    virtual void Dispose();
    virtual void PlayVoxelBreak(const VoxelBreakInfo& info);
    // A curve value for a push of `force`: the positive or the negative curve, from `force` up.
    engine::MinMaxCurve CalculateForce(float force) const;

    bool IsInitialized() const { return _isInitialized; }
    int PlayedBreaks() const { return _playedBreaks; }
    const std::vector<engine::Particle>& Particles() const { return _particles; }
    // The bursts taken so far (live until Dispose).
    std::vector<engine::ParticleSystem*> CreatedParticles() const;

    void Serialize(engine::Archive& ar);

    float _impulseMultiplier = 1.0f;
    engine::Ref<engine::ParticleSystem> _voxelBreakParticle;
    engine::AnimationCurve _positiveForceCurve;
    engine::AnimationCurve _negativeForceCurve;

private:
    engine::Transform* SpawnRoot() const;
    void WriteParticles(engine::ParticleSystem* burst, const VoxelBreakInfo& info);

    engine::MinMaxCurve _positiveForce;
    engine::MinMaxCurve _negativeForce;
    std::vector<engine::Particle> _particles;
    std::vector<engine::Ref<engine::ParticleSystem>> _createdParticles;
    std::vector<engine::RoutineHandle> _pauses;
    bool _isInitialized = false;
    int _playedBreaks = 0;
};

}  // namespace Quorvin
