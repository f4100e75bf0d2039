/*
 * Produces pseudo-random numbers from a 128-bit state and shapes them into ranges, points and
 * rotations. Each draw goes through NextUInt, which advances the state, so the same state and the
 * same calls give the same sequence. The point samplers draw until a candidate fits and so use a
 * varying number of draws.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::int32_t kDefaultSeed = 0x5EED;

std::uint64_t SplitMix64(std::uint64_t& x) {
    // Advances the caller's x, which is why two calls in a row give different words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must be 1..31, since a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void RandomGenerator::InitState(std::int32_t seed) {
    // Spread the seed over all 128 bits so that nearby seeds give unrelated streams.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_.s[0] = static_cast<std::uint32_t>(a);
    state_.s[1] = static_cast<std::uint32_t>(a >> 32);
    state_.s[2] = static_cast<std::uint32_t>(b);
    state_.s[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would map to itself for good.
    if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

void RandomGenerator::SetState(const RandomState& state) {
    state_ = state;
    // The all-zero state would only ever produce zeros.
    if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t* s = state_.s;
    // This is the xoshiro128** step. The result and t must be taken from s[1] before the updates
    // below change it.
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float RandomGenerator::Value() {
    // 24 bits divided by 2^24 - 1: exact in float and reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The 64-bit subtraction can't overflow, even from the lowest to the highest int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the few low values that would bias the result.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // Equals 2^32 mod span, 4 for a span of 6. It is always below span, so the outer test
        // usually avoids this division.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    // The high half of the product lies in 0..span-1.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float RandomGenerator::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // Rounding may step just past a bound. Sorting the bounds lets min exceed max, which clamp
    // itself does not allow.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // About 52% of the cube's points pass, so the loop rarely runs long.
        if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.0f) return v;
    }
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.x * v.x + v.y * v.y <= 1.0f) return v;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float sqr = v.x * v.x + v.y * v.y + v.z * v.z;
        // Dropping the cube's corners keeps directions even; dropping tiny vectors avoids dividing
        // by almost zero.
        if (sqr > 1e-4f && sqr <= 1.0f) return v / std::sqrt(sqr);
    }
}

Quaternion RandomGenerator::Rotation() {
    const float u1 = Value();
    const float u2 = Value() * 2.0f * kPi;
    const float u3 = Value() * 2.0f * kPi;
    // The squares of a and b add up to 1, so the quaternion has unit length without normalising.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

RandomGenerator& Random::Global() {
    // Built on the first call with a fixed seed; all callers share and advance this one state.
    static RandomGenerator generator(kDefaultSeed);
    return generator;
}

}  // namespace engine
