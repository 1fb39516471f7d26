/*
 * Draws many values from seeded ranges and checks which ones turn up, so a run gives the same
 * result each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/platform/Random.h"
#include "tools/ranges/RangeFloat.h"
#include "tools/ranges/RangeInt.h"

namespace {

using Velto::Tools::RangeFloat;
using Velto::Tools::RangeInt;

TEST(RangeTest, RangeIntIncludesBothEnds) {
    const RangeInt range{2, 4};
    // Length is the distance between the ends, 4 - 2 = 2, although three different values can be
    // drawn.
    EXPECT_EQ(range.Length(), 2);
    std::set<int> seen;
    Engine::Random::Seed(1);
    for (int i = 0; i < 300; ++i) {
        seen.insert(range.GetRandom());
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(RangeTest, RangeFloatStaysWithinBounds) {
    const RangeFloat range{1.5f, 2.5f};
    EXPECT_FLOAT_EQ(range.Length(), 1.0f);
    Engine::Random::Seed(2);
    // Both start values lie beyond the opposite end of the range, so the first draw replaces them.
    float low = 10.0f;
    float high = -10.0f;
    for (int i = 0; i < 300; ++i) {
        const float v = range.GetRandom();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 1.5f);
    EXPECT_LE(high, 2.5f);
    EXPECT_LT(low, 1.6f);
    EXPECT_GT(high, 2.4f);
}

}  // namespace
