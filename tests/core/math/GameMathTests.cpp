/*
 * Pins the numeric edge cases of the game's math helpers with tables of inputs and exact results.
 * The curve test covers base times factor to the power of exponent, rounded to an integer. The
 * other tests cover rounding halves to even, ceiling, and rounding to a number of decimals. The
 * integer helpers treat out-of-range input differently: RoundToInt clamps, while CeilToInt gives
 * the smallest int32.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/math/GameMath.h"

namespace {

using Game::GameMath;

struct CurveCase {
    const char* what;
    float base;
    float factor;
    float exponent;
    std::int32_t expected;
};

// The stage, price and reward curves of the game, each with its own exponent.
TEST(GameMath, RoundedCurvesGiveTheGamesWorkedValues) {
    // A negative exponent divides: 100 * 1.5^-1 = 66.67, which rounds to 67. An exact half goes to
    // the even neighbour: 10 * 1.5^2 = 22.5 becomes 22, where rounding halves up would give 23.
    const CurveCase cases[] = {
        {"upgrade price, level 2", 100, 1.5f, 1, 150},
        {"upgrade price, level 3", 100, 1.5f, 2, 225},
        {"guest hunger and soft, stage 0", 10, 2, -1, 5},
        {"guest hunger and soft, stage 1", 10, 2, 0, 10},
        {"guest hunger and soft, stage 2", 10, 2, 1, 20},
        {"guest experience, stage 0", 3, 2, 0, 3},
        {"guest experience, stage 1", 3, 2, 1, 6},
        {"boss health, stage 0 (66.67)", 100, 1.5f, -1, 67},
        {"boss health, stage 1", 100, 1.5f, 0, 100},
        {"boss health, stage 2", 100, 1.5f, 1, 150},
        {"boss soft, stage 0", 10, 1.5f, 0, 10},
        {"boss soft, stage 1", 10, 1.5f, 1, 15},
        {"boss soft, stage 2 (22.5 to even)", 10, 1.5f, 2, 22},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::RoundedCurve(c.base, c.factor, c.exponent), c.expected) << c.what;
    }
}

// Halves go to the even side for negative values too, so -2.5 gives -2 and -3.5 gives -4. Values
// beyond int32 stop at the nearer limit, and NaN gives 0.
TEST(GameMath, RoundToIntSendsHalvesToTheEvenNeighbour) {
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {112.5, 112}, {113.5, 114}, {2.5, 2},   {3.5, 4},     {-2.5, -2}, {-3.5, -4},
        {0.49999997, 0}, {66.666664, 67}, {2.5000002, 3}, {-0.5, 0}, {1e10, std::numeric_limits<std::int32_t>::max()},
        {-1e10, std::numeric_limits<std::int32_t>::min()}, {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::RoundToInt(c.value), c.expected) << c.value;
    }
}

TEST(GameMath, CeilingOfTheLevelCurve) {
    // Thresholds (level / X)^Y: X 1, Y 2 for levels 1 to 3, then X 0.5, Y 1.5 at level 3.
    EXPECT_EQ(GameMath::CeilToInt(GameMath::Pow(1.0f / 1.0f, 2)), 1);
    EXPECT_EQ(GameMath::CeilToInt(GameMath::Pow(2.0f / 1.0f, 2)), 4);
    EXPECT_EQ(GameMath::CeilToInt(GameMath::Pow(3.0f / 1.0f, 2)), 9);
    // 3 / 0.5 = 6 and 6^1.5 is about 14.70, so the ceiling is 15.
    EXPECT_EQ(GameMath::CeilToInt(GameMath::Pow(3.0f / 0.5f, 1.5f)), 15);

    const float inf = std::numeric_limits<float>::infinity();
    // Dividing by a zero X gives positive infinity, yet the result is the minimum and not the
    // maximum. NaN and the finite but too large 3e9 end the same way.
    EXPECT_EQ(GameMath::CeilToInt(GameMath::Pow(3.0f / 0.0f, 2)), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(GameMath::CeilToInt(-inf), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(GameMath::CeilToInt(std::nanf("")), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(GameMath::CeilToInt(3e9f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(GameMath::CeilToInt(-0.5f), 0);
    // This is 2^31 - 128, the largest float below 2^31, so it must still convert exactly.
    EXPECT_EQ(GameMath::CeilToInt(2147483520.0f), 2147483520);
}

// The tie is judged on the value the float really holds, not on its decimal spelling. Scaling
// 1.015f by 100 in float arithmetic would round to exactly 101.5 and lead to 1.02, while the exact
// product lies below the half and gives 1.01.
TEST(GameMath, RoundToDecimalsJudgesTheFloatsExactValue) {
    const struct {
        float value;
        int decimals;
        float expected;
    } cases[] = {
        {12.34f, 1, 12.3f},
        {12.25f, 1, 12.2f},   // an exact half: to even
        {12.35f, 1, 12.4f},   // the float lies just above 12.35
        {12.45f, 1, 12.4f},   // the float lies just below 12.45
        {0.05f, 1, 0.1f},     // the float lies just above 0.05
        {1.23456f, 2, 1.23f},
        {1.125f, 2, 1.12f},   // an exact half: to even
        {1.375f, 2, 1.38f},   // an exact half: to even
        {1.015f, 2, 1.01f},   // the float lies just below 1.015
        {-12.25f, 1, -12.2f},
        {7.0f, 0, 7.0f},
        {2.5f, 0, 2.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::RoundToDecimals(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    }
    // Infinity passes through, but a count of 8 decimals is refused with an exception instead of
    // being clamped.
    EXPECT_TRUE(std::isinf(GameMath::RoundToDecimals(std::numeric_limits<float>::infinity(), 1)));
    EXPECT_THROW(GameMath::RoundToDecimals(1.0f, 8), std::out_of_range);
}

}  // namespace
