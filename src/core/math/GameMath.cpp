/*
 * Turns floating-point results into repeatable integers and short decimals. RoundedCurve passes
 * Curve's result to RoundToInt, and both half-to-even paths share RoundHalfEven, while CeilToInt
 * stands apart with its own out-of-range result. The code keeps no state, so calls may come in any
 * order.
 */
#include "core/math/GameMath.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game {

namespace {

constexpr double MinInt = std::numeric_limits<std::int32_t>::min();
constexpr double MaxInt = std::numeric_limits<std::int32_t>::max();

// Independent of the floating-point environment's rounding mode.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    // The floor goes down for negatives too: 2.5 stays at 2, 3.5 goes to 4, and -2.5 has the odd
    // floor -3, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        return floor + 1.0;
    }
    return floor;
}

}  // namespace

float GameMath::Pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

float GameMath::Curve(float base, float factor, float exponent) {
    return base * Pow(factor, exponent);
}

std::int32_t GameMath::RoundToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = RoundHalfEven(value);
    // Clamping comes before the cast, because converting an out-of-range double to an integer is
    // undefined; infinities end here too.
    if (rounded <= MinInt) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= MaxInt) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t GameMath::RoundedCurve(float base, float factor, float exponent) {
    return RoundToInt(Curve(base, factor, exponent));
}

std::int32_t GameMath::CeilToInt(float value) {
    const double ceiling = std::ceil(static_cast<double>(value));
    // Written as a negated range test so that NaN, which fails both comparisons, takes this
    // branch.
    if (!(ceiling >= MinInt && ceiling <= MaxInt)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(ceiling);
}

float GameMath::RoundToDecimals(float value, int decimals) {
    if (decimals < 0 || decimals > 7) {
        throw std::out_of_range("Decimals must be between 0 and 7");
    }
    if (!std::isfinite(value)) {
        return value;
    }
    // A float times 10^7 or less fits a double exactly, so the half test
    // below sees the float's true value.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(RoundHalfEven(static_cast<double>(value) * scale) / scale);
}

}  // namespace Game
