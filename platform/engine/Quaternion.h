/*
 * Rotation arithmetic on plain values: rotations are built from Euler angles, an axis and angle or
 * a viewing direction, then composed, blended, applied to vectors and read back as angles. Turning
 * a vector and reading angles assume unit length, which LookRotation and the near-equal case of
 * Slerp restore through Normalized.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Engine {

// A rotation as a unit quaternion. Euler angles are in degrees, applied Z, then X, then Y (yaw last), so that
// EulerAngles().y is the heading the game reads as its yaw.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
    static constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Compares the four numbers exactly; q and -q are the same rotation yet compare unequal.
    friend constexpr bool operator==(Quaternion, Quaternion) = default;

    // The right factor acts first: (a * b) * v equals a * (b * v).
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // Expands q v q^-1 for a unit q without building the inverse; another length would distort the
    // result. For 90 degrees about up and v = (0, 0, 1), t is (1.414, 0, 0) and the sum is (1, 0,
    // 0).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }

    constexpr Quaternion Inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        return n > 0.0f ? Quaternion{-x / n, -y / n, -z / n, w / n} : Identity();
    }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        // Since q and -q are one rotation, the sign is dropped and the result stays within 180
        // degrees. The guard below keeps a dot product rounded past 1 from reaching acos, which
        // would return NaN.
        const float d = std::fabs(Dot(a, b));
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * RadToDeg;
    }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 n = axis.Normalized();
        const float half = degrees * DegToRad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
               AngleAxis(zDegrees, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // Degrees in [0, 360) per axis, the inverse of Euler() away from the poles.
    Vector3 EulerAngles() const {
        const auto wrap = [](float degrees) {
            float d = std::fmod(degrees, 360.0f);
            return d < 0.0f ? d + 360.0f : d;
        };
        const float sinX = 2.0f * (w * x - y * z);
        // Rounding can carry the sine just past 1, where asin gives NaN, so the angle is set to 90
        // degrees with the sine's sign.
        const float ax = std::fabs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : std::asin(sinX) * RadToDeg;
        const float ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * RadToDeg;
        const float az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * RadToDeg;
        return {wrap(ax), wrap(ay), wrap(az)};
    }

    // The heading in degrees about the up axis, in (-180, 180].
    float Yaw() const {
        const Vector3 forward = *this * Vector3::Forward();
        return std::atan2(forward.x, forward.z) * RadToDeg;
    }

    // Faces `forward` with the up axis kept as near to `up` as the direction allows.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        const Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() == 0.0f) {
            return Identity();
        }
        // Zero when f is parallel to up. With the default up and f pointing straight up, the
        // fallback gives r = (-1, 0, 0).
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r.SqrMagnitude() == 0.0f) {
            r = Vector3::Cross(Vector3::Forward(), f).Normalized();
        }
        const Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix with columns r, u, f, converted to a quaternion.
        const float trace = r.x + u.y + f.z;
        Quaternion q;
        // Each branch first finds a component well away from zero, with s four times that
        // component, because the others are divided by s. A half turn about up has trace -1 and
        // u.y = 1 as its largest diagonal entry, so s is 4 and y is 1.
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        } else if (r.x > u.y && r.x > f.z) {
            const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q.Normalized();
    }

    Quaternion Normalized() const {
        const float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 0.0f ? Quaternion{x / n, y / n, z / n, w / n} : Identity();
    }

    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        float d = Dot(a, b);
        // Negating b keeps its rotation but turns the long way round into the short one.
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Below about 3.6 degrees between the rotations, the sine used as a divisor nears zero, so
        // a straight blend, normalized again, takes over.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        const float theta = std::acos(d);
        const float s = std::sin(theta);
        const float wa = std::sin((1.0f - t) * theta) / s;
        const float wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
};

}  // namespace Kavu::Platform::Engine
