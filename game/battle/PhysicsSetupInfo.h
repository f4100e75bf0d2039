#pragma once
// Physics set-up presets and the start-up step that applies one. A value of -1 keeps the engine's
// own (PhysicsUtils::Apply writes the engine's value back into the record).
#include "engine/data/Archive.h"
#include "game/core/startup/GameInitializeEntityBase.h"

namespace Quorvin {

struct PhysicsSetupInfo {
    float FixedTimeStep = -1.0f;             // seconds per physics step
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;

    static PhysicsSetupInfo Optimized() { return {0.05f, 2, 1}; }
    static PhysicsSetupInfo Default() { return {0.02f, 6, 1}; }

    void Serialize(engine::Archive& ar) {
        ar.Field("FixedTimeStep", FixedTimeStep, -1.0f);
        ar.Field("DefaultSolverIterations", DefaultSolverIterations, -1);
        ar.Field("DefaultSolverVelocityIterations", DefaultSolverVelocityIterations, -1);
    }
};

// A start-up step that applies its physics set-up, then finishes.
class PhysicsSetupInitializeEntity : public GameLoading::GameInitializeEntityBase {
public:
    void Serialize(engine::Archive& ar) override;
    engine::Task<> Load() override;

    PhysicsSetupInfo _physicsSetupInfo;
};

}  // namespace Quorvin
