/*
 * Turns floats into whole numbers by a chosen rounding rule and draws random booleans and signs
 * from the engine's random source.
 */
#pragma once
// Rounding and coin-flip helpers.
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "game/core/utils/VectorAxis.h"

namespace Quorvin {

struct MathUtils {
    // Round: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2; RoundUp: ceiling; RoundDown: floor.
    static int RoundToInt(float value, ValueRoundType roundType) {
        switch (roundType) {
            case ValueRoundType::RoundUp:
                return engine::Mathf::CeilToInt(value);
            case ValueRoundType::RoundDown:
                return engine::Mathf::FloorToInt(value);
            // Leaves the switch for the shared return below, so a value matching no case also
            // rounds to nearest.
            case ValueRoundType::Round:
                break;
        }
        return engine::Mathf::RoundToInt(value);
    }
};

struct RandomUtils {
    static bool RandomBool() { return engine::Random::Bool(); }
    // Gives 1 or -1, never 0, so it can be used directly as a multiplier.
    static int RandomSign() { return engine::Random::Bool() ? 1 : -1; }
};

}  // namespace Quorvin
