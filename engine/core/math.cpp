/*
 * Converts quaternions to and from angles in degrees and blends between them. Euler and
 * EulerAngles must keep the same axis order, or a round trip would return a different orientation.
 */
#include "engine/core/math.h"

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const float len = axis.Length();
  // A zero axis has no direction, and normalising it would divide by zero.
  if (len <= 0) return Identity();
  axis = axis / len;
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  // Rotation applied to a vector: Z first, then X, then Y.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

namespace {
float Wrap360(float degrees) {
  float v = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 becomes 270. The next line turns 359.99995 into 0, so
  // that rounding noise just below zero does not read as almost a full turn.
  if (v < 0) v += 360.0f;
  if (v >= 360.0f - 1e-4f) v = 0;
  return v;
}
} // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  float ex, ey, ez;
  // With X near 90 or -90 degrees, Y and Z turn about the same axis and can't be told apart. From
  // about 89.2 degrees on, X snaps to 90, Y takes the whole turn and Z is 0.
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same orientation; flipping one makes the blend take the shorter way round.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // For nearly equal orientations sin(theta) approaches 0 and the division below loses precision,
  // so this blends linearly and restores unit length.
  if (dot > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    const float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
  }
  const float theta = std::acos(dot);
  const float s = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, which keeps the result within 0 to 180. The min
  // stops rounding above 1 from making acos return NaN.
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(dot, 1.0f)) * kRad2Deg;
}

} // namespace engine
