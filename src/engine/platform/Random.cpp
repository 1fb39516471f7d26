/*
 * Draws all numbers from one Mersenne Twister, created on first use, so reseeding it restarts the
 * sequence for integer and float draws alike.
 */
#include "engine/platform/Random.h"

#include <chrono>
#include <utility>

namespace Engine {
namespace {

std::mt19937 MakeClockSeeded() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half of the tick count into the lower, so both affect the 32-bit seed.
    return std::mt19937(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator = MakeClockSeeded();
    return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxInclusive) {
    // Reversed bounds are accepted: (5, 2) draws from 2 to 5. The distribution requires ordered
    // bounds.
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    std::uniform_int_distribution<int> dist(minInclusive, maxInclusive);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // Both ends included: 24 random bits over 2^24 - 1 steps.
    constexpr std::uint32_t steps = (1u << 24) - 1u;
    const std::uint32_t bits = Generator()() >> 8;
    // A float holds 24-bit integers exactly, so the largest draw, 16777215, divides to exactly 1.
    return static_cast<float>(bits) / static_cast<float>(steps);
}

}  // namespace Engine
