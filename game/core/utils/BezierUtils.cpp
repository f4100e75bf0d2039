/*
 * Evaluates three-point curves by repeated interpolation. Transform-based data is first turned
 * into plain positions by Info, so sampling and debug drawing work on one form.
 */
#include "game/core/utils/BezierUtils.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/VectorMath.h"
#include "engine/object/Transform.h"
#include "engine/render/DebugDraw.h"

namespace Quorvin {

// Reads the positions at the time of the call; a missing transform leaves its point at the origin.
BezierDataInfo BezierData::Info() const {
    BezierDataInfo info;
    if (const engine::Transform* t = Point1.Get()) info.Point1 = t->Position();
    if (const engine::Transform* t = Point2.Get()) info.Point2 = t->Position();
    if (const engine::Transform* t = Point3.Get()) info.Point3 = t->Position();
    info.Amount = Amount;
    return info;
}

engine::Vector3 BezierUtils::GetPoint(const BezierDataInfo& info, float t) {
    t = engine::Mathf::Clamp01(t);
    // For points (0,0,0), (1,2,0), (2,0,0) and t = 0.5, the inner steps give (0.5,1,0) and
    // (1.5,1,0), and the outer one (1,1,0).
    return engine::vec3::Lerp(engine::vec3::Lerp(info.Point1, info.Point2, t),
                              engine::vec3::Lerp(info.Point2, info.Point3, t), t);
}

std::vector<engine::Vector3> BezierUtils::GetBezierPoints(const BezierDataInfo& info, float percentage) {
    if (info.Amount <= 0) return {};
    // Amount 20 at 0.5 gives 10 points: t runs from 0.01 to 0.41 over the first nine, and the last
    // lands on 0.511.
    const int count = static_cast<int>(std::floor(engine::Mathf::Clamp01(percentage) * info.Amount));
    if (count < 1) return {};
    std::vector<engine::Vector3> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i)] = GetPoint(info, 0.01f + static_cast<float>(i) / info.Amount);
    points.back() = GetPoint(info, percentage + 0.011f);
    return points;
}

}  // namespace Quorvin

namespace Quorvin {

void BezierUtils::DrawDebugLines(const BezierDataInfo& info, float duration) {
    engine::DebugDraw::Line(info.Point1, info.Point2, engine::Color::green, duration);
    engine::DebugDraw::Line(info.Point2, info.Point3, engine::Color::cyan, duration);
    // A negative Amount would keep t below 1, so the loop would not reach its break.
    if (info.Amount <= 0) return;
    // Amount 4 draws at t = 0.125, 0.375, 0.625 and 0.875.
    for (int i = 0;; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(info.Amount);
        if (t >= 1.0f) break;
        engine::DebugDraw::Line(engine::vec3::LerpUnclamped(info.Point1, info.Point2, t),
                                engine::vec3::LerpUnclamped(info.Point2, info.Point3, t), engine::Color::red,
                                duration);
    }
}

}  // namespace Quorvin
