/*
 * Builds, blends and applies rotations held as unit quaternions, with angles in degrees at the
 * interface and radians inside. LookRotation makes an orthonormal basis and converts it through
 * FromBasis, while RotateTowards measures with Angle and then moves by SlerpUnclamped. Degenerate
 * input such as a zero axis, forward or quaternion yields the identity instead of a division by
 * zero.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

// Maps an angle into 0 up to but not including 360, so -90 becomes 270.
float WrapDegrees(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a value a hair below 360 can round up to 360 itself.
    return d >= 360.0f ? 0.0f : d;
}

// Rotation matrix with the given columns (right, up, forward) as a quaternion.
Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
    const float m00 = x.x, m01 = y.x, m02 = z.x;
    const float m10 = x.y, m11 = y.y, m12 = z.y;
    const float m20 = x.z, m21 = y.z, m22 = z.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Here trace + 1 is 4w², so s is 4w and safe to divide by only when w is not small. The other
    // branches start from the largest of x, y and z for the same reason: a half turn about y has
    // diagonal -1, 1, -1, so s is 4 and y is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * kDegToRad * 0.5f;
    const float hy = yDeg * kDegToRad * 0.5f;
    const float hz = zDeg * kDegToRad * 0.5f;
    const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // z first, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    // Normalized returns an exact zero for a very short axis, so the exact comparison is enough.
    if (n == Vector3::Zero()) return Identity();
    const float half = angleDeg * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero()) return Identity();
    // Up cross forward gives right; swapping the operands would mirror the basis. The product
    // vanishes when the two are parallel.
    Vector3 x = Vector3::Cross(up, z);
    if (x.SqrMagnitude() < 1e-10f) {
        // Looking straight along `up`: any right vector will do, keep it stable.
        x = Vector3::Cross(std::fabs(z.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), z);
        if (x.SqrMagnitude() < 1e-10f) x = Vector3::Right();
    }
    x = x.Normalized();
    // The given `up` may lean towards `forward`; this one is square to both axes and already of
    // unit length.
    const Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    // A quaternion and its negation are the same rotation, so flipping b changes the path but not
    // the end point.
    if (cosTheta < 0.0f) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Below this angle, about 3.6 degrees of rotation, sinTheta nears zero and the plain linear
    // weights are close enough; normalizing the sum restores unit length.
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // The fraction of the whole turn allowed now: 30 of 120 degrees gives 0.25. The early return
    // above keeps the divisor from being zero.
    const float t = std::min(1.0f, maxDegrees / angle);
    return SlerpUnclamped(from, to, t);
}

// The absolute dot product treats q and -q as equal, so the result lies between 0 and 180.
// Rotations closer than about 0.16 degrees count as 0, which makes RotateTowards return its target
// exactly.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Elements of the rotation matrix R = Ry * Rx * Rz.
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float sinPitch = std::clamp(-r12, -1.0f, 1.0f);
    float pitch, yaw, roll;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis and
    // their atan2 arguments shrink towards zero.
    if (std::fabs(sinPitch) < 0.99999f) {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        pitch = sinPitch > 0.0f ? kPi * 0.5f : -kPi * 0.5f;
        // Only the combined turn can be recovered: Euler(90, 50, 20) reads back as about (90, 30,
        // 0).
        yaw = std::atan2(-r20, r00);
        roll = 0.0f;
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-8f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

// The right operand is applied first, so a * b and b * a generally differ.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) for a unit quaternion, with two cross products. A 90 degree turn about
// y takes Forward to Right.
Vector3 Quaternion::operator*(const Vector3& v) const {
    const Vector3 u(x, y, z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace Engine
