#pragma once

#include <cstdint>

namespace platform {

// The game's shared random source: seedable and deterministic for a seed.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // An integer from minInclusive up to but not including maxExclusive. When the bounds are
    // reversed (max < min) the range is (max, min]; equal bounds return min.
    int Range(int minInclusive, int maxExclusive);
    // A float from min to max, both included.
    float Range(float min, float max);
    // A float in [0, 1).
    float Value();

  private:
    std::uint64_t Next();
    std::uint64_t state_[2] = {0, 0};
};

}  // namespace platform
