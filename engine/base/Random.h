#pragma once
// Seedable pseudo-random numbers that are the same on every machine for the same seed (our own
// xoshiro128** generator, no std::distribution). `RandomGenerator` is a local stream for
// deterministic use (level generation, bots); `Random` is the shared main-thread stream, seeded
// with Random::InitState(seed) and starting from a fixed seed until then.
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/MathTypes.h"

namespace engine {

struct RandomState {
    std::uint32_t s[4] = {};
    bool operator==(const RandomState&) const = default;
};

class RandomGenerator {
public:
    explicit RandomGenerator(std::int32_t seed = 0) { InitState(seed); }

    void InitState(std::int32_t seed);
    RandomState GetState() const { return state_; }
    void SetState(const RandomState& state);

    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included (the order of the bounds does not matter).
    float Range(float min, float max);
    bool Bool() { return (NextUInt() >> 31) != 0; }

    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    // Uniformly distributed rotation.
    Quaternion Rotation();

    // Fisher-Yates shuffle of a random-access range.
    template <typename It>
    void Shuffle(It first, It last) {
        const auto n = static_cast<int>(std::distance(first, last));
        for (int i = n - 1; i > 0; --i) {
            using std::swap;
            swap(first[i], first[Range(0, i + 1)]);
        }
    }

private:
    RandomState state_;
};

class Random {
public:
    static void InitState(std::int32_t seed) { Global().InitState(seed); }
    static RandomState GetState() { return Global().GetState(); }
    static void SetState(const RandomState& state) { Global().SetState(state); }

    static float Value() { return Global().Value(); }
    static int Range(int minInclusive, int maxExclusive) {
        return Global().Range(minInclusive, maxExclusive);
    }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static bool Bool() { return Global().Bool(); }
    static Vector3 InsideUnitSphere() { return Global().InsideUnitSphere(); }
    static Vector2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return Global().OnUnitSphere(); }
    static Quaternion Rotation() { return Global().Rotation(); }

    // The shared generator itself (main thread only).
    static RandomGenerator& Global();
};

}  // namespace engine
