#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one process-wide random generator. Seeded from the clock unless a seed
// is given (--seed, tests).
class Random {
public:
    static std::mt19937& Generator();
    static void Seed(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxInclusive].
    static int Range(int minInclusive, int maxInclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
};

}  // namespace Engine
