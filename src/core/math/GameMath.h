#pragma once

#include <cstdint>

namespace Game {

// The game's shared number rules: single-precision curves, rounding to the
// nearest integer with halves to even, the ceiling conversion, and rounding
// to a few decimals. Every system that shows or stores such a number goes
// through here so that the same inputs always give the same result.
class GameMath {
public:
    // x^y in single precision: the exact power rounded to the nearest float.
    static float Pow(float x, float y);

    // base × factor^exponent, computed in single precision.
    static float Curve(float base, float factor, float exponent);

    // Nearest integer, halves to the even neighbour. Results beyond the
    // 32-bit range saturate; NaN gives 0.
    static std::int32_t RoundToInt(double value);

    // Curve rounded with RoundToInt.
    static std::int32_t RoundedCurve(float base, float factor, float exponent);

    // Smallest integer not below value. A result that is infinite, NaN or
    // beyond the 32-bit range gives the smallest 32-bit integer.
    static std::int32_t CeilToInt(float value);

    // value rounded to `decimals` (0 to 7) decimal places, halves to even,
    // judged on the float's exact value: 12.25f gives 12.2, while 12.35f,
    // which is slightly above 12.35, gives 12.4.
    static float RoundToDecimals(float value, int decimals);
};

}  // namespace Game
