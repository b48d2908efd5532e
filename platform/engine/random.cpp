/*
 * Draws integers and floats from two 64-bit state words filled from one seed, so the same seed and
 * the same order of calls give the same values.
 */
#include "platform/engine/random.hpp"

namespace platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so the two words come from different inputs
    // and cannot both be zero, a state Next would never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

// xorshift128+: fast, good enough for gameplay.
std::uint64_t Random::Next() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Range(5, 2) has span 3 and returns 5, 4 or 3.
    if (maxExclusive < minInclusive) {
        // (max, min]: count down from min.
        const std::uint64_t span =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
        return static_cast<int>(minInclusive - static_cast<std::int64_t>(Next() % span));
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

float Random::Range(float min, float max) {
    // Dividing by the largest 24-bit value lets t reach 1; Value divides by one more and stays
    // below 1.
    const float t = static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
    return min + (max - min) * t;
}

}  // namespace platform
