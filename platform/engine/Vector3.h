/*
 * A float vector passed by value, with the arithmetic that poses are built from. Apart from the
 * compound assignments, operations leave their operands alone and return a new vector or number.
 * Those that need std::sqrt, which are Magnitude, Distance and Normalized, are not constexpr.
 */
#pragma once

#include <cmath>

namespace Kavu::Platform::Engine {

// Single-precision, as the game's formulas are written; every step stays in float.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    // Exact comparison per component, with no tolerance: 0 equals -0, and a vector holding a NaN
    // does not equal itself.
    friend constexpr bool operator==(Vector3, Vector3) = default;

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign: Right crossed with Up gives
    // Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Saves the square root when only comparing, but the limit must be squared too: (3, 4, 0) from
    // the origin gives 25, where Distance gives 5.
    static constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // Goes past the ends when t leaves 0 to 1: from 2 to 6 with t 1.5 gives 8, where Lerp stops at
    // 6.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector too short to have a direction normalises to zero rather than to NaNs.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Zero();
    }
};

}  // namespace Kavu::Platform::Engine
