#pragma once
// Quadratic Bezier curves of three points: one point at t, or a sampled run of points up to a
// percentage of the curve (the trail of a throw or a coin flight).
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/Transform.h"

namespace Quorvin {

struct BezierDataInfo {
    engine::Vector3 Point1{0.0f};
    engine::Vector3 Point2{0.0f};
    engine::Vector3 Point3{0.0f};
    int Amount = 0;  // number of samples over the whole curve

    void Serialize(engine::Archive& ar) {
        ar.Field("Point1", Point1);
        ar.Field("Point2", Point2);
        ar.Field("Point3", Point3);
        ar.Field("Amount", Amount, 0);
    }
};

// The same curve given by three scene transforms (their world positions).
struct BezierData {
    engine::Ref<engine::Transform> Point1;
    engine::Ref<engine::Transform> Point2;
    engine::Ref<engine::Transform> Point3;
    int Amount = 0;
    BezierDataInfo Info() const;

    void Serialize(engine::Archive& ar) {
        ar.Field("Point1", Point1);
        ar.Field("Point2", Point2);
        ar.Field("Point3", Point3);
        ar.Field("Amount", Amount, 0);
    }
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

    // The control lines P1-P2 (green) and P2-P3 (cyan), and red lines from lerp(P1, P2, t) to
    // lerp(P2, P3, t) for t = 0.5 / Amount, 1.5 / Amount, ... below 1.
    static void DrawDebugLines(const BezierDataInfo& info, float duration);
    static void DrawDebugLines(const BezierData& data, float duration) {
        DrawDebugLines(data.Info(), duration);
    }
    static void DrawGizmos(const BezierData& data) { DrawDebugLines(data.Info(), 0.0f); }
    static void DrawGizmosForInfo(const BezierDataInfo& info) { DrawDebugLines(info, 0.0f); }
};

}  // namespace Quorvin
