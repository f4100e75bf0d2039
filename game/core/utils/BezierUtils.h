#pragma once
// Quadratic Bezier curves of three points: one point at t, or a sampled run of points up to a
// percentage of the curve (the trail of a throw or a coin flight).
#include <vector>

#include "engine/base/MathTypes.h"

namespace engine {
class Transform;
}

namespace Quorvin {

struct BezierDataInfo {
    engine::Vector3 Point1{0.0f};
    engine::Vector3 Point2{0.0f};
    engine::Vector3 Point3{0.0f};
    int Amount = 0;  // number of samples over the whole curve
};

// The same curve given by three scene transforms (their world positions).
struct BezierData {
    engine::Transform* Point1 = nullptr;
    engine::Transform* Point2 = nullptr;
    engine::Transform* Point3 = nullptr;
    int Amount = 0;
    BezierDataInfo Info() const;
};

struct BezierUtils {
    // t clamped to 0..1.
    static engine::Vector3 GetPoint(const BezierDataInfo& info, float t);
    static engine::Vector3 GetPoint(const BezierData& data, float t) { return GetPoint(data.Info(), t); }

    // floor(clamp01(percentage) * Amount) points, point i at t = 0.01 + i / Amount, the last one
    // moved to t = percentage + 0.011 (clamped). Fewer than one point gives an empty list.
    static std::vector<engine::Vector3> GetBezierPoints(const BezierDataInfo& info, float percentage);
    static std::vector<engine::Vector3> GetBezierPoints(const BezierData& data, float percentage) {
        return GetBezierPoints(data.Info(), percentage);
    }
    static std::vector<engine::Vector3> GetPoints(const BezierDataInfo& info, float percentage) {
        return GetBezierPoints(info, percentage);
    }
    static std::vector<engine::Vector3> GetPoints(const BezierData& data, float percentage) {
        return GetBezierPoints(data.Info(), percentage);
    }
};

}  // namespace Quorvin
