#pragma once
// Float and integer ranges that settings carry for random timings, clamps and ratio mappings.
// Ratios are not clamped; IsInside is strict, so the ends are neither inside nor outside.
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "game/core/utils/MathUtils.h"
#include "game/core/utils/VectorAxis.h"

namespace Quorvin {

struct MinMaxFloat {
    float Min = 0.0f;
    float Max = 0.0f;

    // Uniform in [Min, Max], both ends possible.
    float RandomValue() const { return engine::Random::Range(Min, Max); }
    float Clamp(float value) const { return value < Min ? Min : (value > Max ? Max : value); }
    float ValueByRatio(float ratio) const { return Min + (Max - Min) * ratio; }
    // 0 for an empty range (Min == Max): there is nothing to divide by.
    float RatioByValue(float value) const { return Max == Min ? 0.0f : (value - Min) / (Max - Min); }
    bool IsOutside(float value) const { return value < Min || value > Max; }
    bool IsInside(float value) const { return Min < value && value < Max; }
    bool operator==(const MinMaxFloat&) const = default;

    void Serialize(engine::Archive& ar) {
        ar.Field("Min", Min, 0.0f);
        ar.Field("Max", Max, 0.0f);
    }
};

struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    static const MinMaxInt One;

    // Uniform in [Min, Max], both included.
    int RandomValue() const { return engine::Random::Range(Min, Max + 1); }
    int Clamp(int value) const { return value < Min ? Min : (value > Max ? Max : value); }
    int ValueByRatio(float ratio, ValueRoundType roundType = ValueRoundType::Round) const {
        return MathUtils::RoundToInt(static_cast<float>(Max - Min) * ratio + static_cast<float>(Min),
                                     roundType);
    }
    // The ratio rounded to a whole number (so 0 or 1 inside the range), as a float; 0 for an
    // empty range (Min == Max).
    float RatioByValue(int value, ValueRoundType roundType = ValueRoundType::Round) const {
        if (Max == Min) return 0.0f;
        const float ratio = static_cast<float>(value - Min) / static_cast<float>(Max - Min);
        return static_cast<float>(MathUtils::RoundToInt(ratio, roundType));
    }
    bool IsOutside(int value) const { return value < Min || value > Max; }
    bool IsInside(int value) const { return Min < value && value < Max; }
    bool operator==(const MinMaxInt&) const = default;

    void Serialize(engine::Archive& ar) {
        ar.Field("Min", Min, 0);
        ar.Field("Max", Max, 0);
    }
};

inline const MinMaxInt MinMaxInt::One{1, 1};

}  // namespace Quorvin
