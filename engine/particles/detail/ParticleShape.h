#pragma once
// Where a new particle starts and which way it flies, in the system's space.
#include "engine/base/MathTypes.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleModules.h"

namespace engine::detail {

struct ShapeSample {
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

ShapeSample SampleShape(const ShapeModule& shape, RandomGenerator& rng);

}  // namespace engine::detail
