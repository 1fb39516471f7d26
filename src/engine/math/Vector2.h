/*
 * A plain pair of floats with component-wise arithmetic, length and blending, all inline.
 */
#pragma once

#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    // Exact float comparison, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // Takes a square root: (3, 4) gives 5.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 2 runs past b to (20,
    // 40).
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
};

}  // namespace Engine
