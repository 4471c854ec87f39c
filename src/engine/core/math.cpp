/*
 * Builds angles, rotations, matrices and boxes on top of glm. Directions go through Normalized,
 * whose zero result is the signal for AngleAxis and LookRotation to fall back. ToEuler takes apart
 * the matrix that results from the turning order in FromEuler, so the two must change together.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tovra {
namespace {

constexpr float ShortestDirection = 1e-6f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

// Maps -90 to 270, but rounding noise such as -0.00005 to 0 instead of almost 360.
float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool Approximately(float a, float b) {
    // The tiny second term lets 0 equal 0, where the relative term is 0 and the strict comparison
    // would fail.
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }
Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }

float Angle(Vec3 from, Vec3 to) {
    // Unlike an arc cosine, atan2 stays accurate near 0 and 180 degrees. Adding 0.0f turns a
    // negative zero into a positive one, for which atan2(0, 0) gives 0 and not 180.
    return Degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w makes both give the
    // angle of at most 180.
    return 2 * Degrees(std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axes::Up) * AngleAxis(degrees.x, Axes::Right) *
           AngleAxis(degrees.z, Axes::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis, which is the cosine of the pitch. Looking
    // 30 degrees up gives -30, returned as 330.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    // When `up` is zero or parallel to `forward`, the part of Right across `forward` serves
    // instead. That is zero too when `forward` lies along Right, hence the next line.
    if (right == Vec3(0)) right = Normalized(Axes::Right - forward * forward.x);
    if (right == Vec3(0)) right = glm::cross(Axes::Up, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = TransformPoint(matrix, Center());
    Vec3 extent(0);
    // Absolute values add up the farthest reach of the corners on each world axis, without
    // transforming all eight.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
    return {center - extent, center + extent};
}

}  // namespace Tovra
