#pragma once
// Applies a physics set-up record: its FixedTimeStep, DefaultSolverIterations and
// DefaultSolverVelocityIterations, where a negative value first takes the engine's present value
// (written back into the record).
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

namespace Quorvin {

struct PhysicsUtils {
    template <typename Settings>
    static void Apply(Settings& settings) {
        if (settings.FixedTimeStep < 0) settings.FixedTimeStep = engine::Time::FixedDeltaTime();
        if (settings.DefaultSolverIterations < 0)
            settings.DefaultSolverIterations = engine::Physics::DefaultSolverIterations();
        if (settings.DefaultSolverVelocityIterations < 0)
            settings.DefaultSolverVelocityIterations = engine::Physics::DefaultSolverVelocityIterations();
        engine::Physics::SetDefaultSolverIterations(settings.DefaultSolverIterations);
        engine::Physics::SetDefaultSolverVelocityIterations(settings.DefaultSolverVelocityIterations);
        engine::Time::SetFixedDeltaTime(settings.FixedTimeStep);
    }
};

}  // namespace Quorvin
