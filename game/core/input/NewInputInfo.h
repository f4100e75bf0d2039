#pragma once
// One drag report: where the finger is, relative to where the drag began and to the trailing
// point that follows it slowly. Unit vectors are zero for distances of 0.00001 or less.
#include "engine/base/MathTypes.h"

namespace Quorvin {

struct NewInputInfo {
    engine::Vector2 MousePosition{0.0f};
    engine::Vector2 FrameDelta{0.0f};
    engine::Vector2 RealDelta{0.0f};
    engine::Vector2 Direction{0.0f};
    engine::Vector2 FullOffset{0.0f};
    float Magnitude = 0.0f;
};

}  // namespace Quorvin
