#pragma once
// One include for the engine's maths: vector types and axis constants, scalar helpers
// (Mathf::), vector helpers (vec2::, vec3::) and rotation helpers (quat::, mat4::).
#include "engine/base/MathTypes.h"
#include "engine/base/Mathf.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
