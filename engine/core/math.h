// Small value types of the engine: vectors, quaternion, colour, rectangle.
//
// Index: Vec2 · Vec3 · Quat (with Euler helpers in degrees) · Color · Rect · helpers
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
// Multiplying by this turns degrees into radians: 90 becomes about 1.5708.
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// The defaulted == compares exactly, so results of arithmetic are better compared through Distance
// with a tolerance.
struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  constexpr Vec2 &operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2 &operator-=(Vec2 b) { return *this = *this - b; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose: a Vec2 can be passed wherever a Vec3 is expected, with z as 0. The way
  // back drops z and has to be spelled out with xy().
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {} // NOLINT: as the engine the game was designed for
  constexpr Vec2 xy() const { return {x, y}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  constexpr Vec3 &operator+=(Vec3 b) { return *this = *this + b; }
  constexpr Vec3 &operator-=(Vec3 b) { return *this = *this - b; }
  constexpr Vec3 &operator*=(float s) { return *this = *this * s; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
  // Multiplies component by component: (1, 2, 3) and (2, 2, 2) give (2, 4, 6). There is no
  // operator* for two vectors, so the choice between Scale, Dot and Cross is visible at the call.
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: X cross Y gives (0, 0, 1), and swapping the arguments negates it.
  // Quaternion rotation below depends on this sign.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // t is not clamped: 0.5 is halfway, while 1.5 goes past b by half the distance.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  float Length() const { return std::sqrt(Dot(*this, *this)); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

// Unit quaternion; Euler angles are degrees applied in the order Z, then X, then Y, the
// convention of the engine the game's numbers were authored for.
struct Quat {
  // w defaults to 1, not 0, so a default Quat is the identity rather than an invalid all-zero one.
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quat Identity() { return {}; }
  // In a * b, b is applied to a vector first and then a, so the operands can't be swapped. Euler()
  // relies on this to get its Z, X, Y order.
  friend constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Gives the same result as q * v * q.Inverse() with fewer multiplications, and holds only for a
  // unit q. For 90 degrees about Z, z and w are about 0.7071; turning (1, 0, 0) gives t = (0,
  // 1.414, 0), then (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
  friend Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = 2.0f * Vec3::Cross(u, v);
    return v + q.w * t + Vec3::Cross(u, t);
  }
  // Compares components, so q and -q differ here although they rotate alike; Angle() gives 0 for
  // that pair.
  friend constexpr bool operator==(Quat, Quat) = default;
  // Negating the vector part inverts only a unit quaternion; there is no division by the squared
  // length.
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  Vec3 EulerAngles() const; // each angle in [0, 360)
  static Quat Slerp(Quat a, Quat b, float t);
  static float Angle(Quat a, Quat b); // degrees between two orientations
};

struct Color {
  // The default is opaque white. Channels are meant for 0 to 1, but nothing here clamps them.
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Blends each channel on its own, without weighting by alpha: halfway from Clear() to White() is
  // grey at half alpha, (0.5, 0.5, 0.5, 0.5). To fade without that grey, start from the target
  // colour's WithAlpha(0).
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // From 8-bit channels, as colours are written in content files.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the border shared by two touching rectangles is
  // in both. A rectangle of zero size contains just its own corner, and one with a negative width
  // or height contains nothing.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// t is not limited here; pass it through Clamp01 first where overshoot is unwanted.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The tolerance is absolute, not relative. Near 1000 neighbouring floats are about 0.00006 apart,
// so the default eps accepts only equal values there and larger quantities need a larger eps. A
// NaN is never approximately equal to anything.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

} // namespace engine
