#include "engine/ui/image_fill.h"

#include <cmath>

namespace engine::ui {

namespace {

FillFan Box(float x0, float y0, float x1, float y1) {
  FillFan fan;
  fan.points[0] = {x0, y0};
  fan.points[1] = {x1, y0};
  fan.points[2] = {x1, y1};
  fan.points[3] = {x0, y1};
  fan.count = 4;
  return fan;
}

struct Radial {
  Vec2 centre;
  float mid;   // degrees, counter-clockwise from +x: the middle of the full sweep
  float sweep; // degrees of a full fill
};

Radial RadialFor(FillMethod method, int origin) {
  switch (method) {
  case FillMethod::Radial90: {
    static constexpr Radial kCorners[4] = {
        {{0, 0}, 45, 90}, {{0, 1}, 315, 90}, {{1, 1}, 225, 90}, {{1, 0}, 135, 90}};
    return kCorners[origin & 3];
  }
  case FillMethod::Radial180: {
    static constexpr Radial kEdges[4] = {
        {{0.5f, 0}, 90, 180}, {{0, 0.5f}, 0, 180}, {{0.5f, 1}, 270, 180}, {{1, 0.5f}, 180, 180}};
    return kEdges[origin & 3];
  }
  default: {
    // The sweep starts at the origin's side, so its middle points the other way.
    static constexpr float kStart[4] = {270, 0, 90, 180};
    return {{0.5f, 0.5f}, kStart[origin & 3] + 180, 360};
  }
  }
}

float Wrap(float degrees) {
  float v = std::fmod(degrees, 360.0f);
  return v < 0 ? v + 360.0f : v;
}

// Where the ray from `c` at `degrees` leaves the unit square.
Vec2 Exit(Vec2 c, float degrees) {
  const float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
  constexpr float kEps = 1e-5f;
  float t = 1e9f;
  if (std::fabs(dx) > kEps) t = std::min(t, ((dx > 0 ? 1.0f : 0.0f) - c.x) / dx);
  if (std::fabs(dy) > kEps) t = std::min(t, ((dy > 0 ? 1.0f : 0.0f) - c.y) / dy);
  return {Clamp01(c.x + dx * t), Clamp01(c.y + dy * t)};
}

} // namespace

FillFan ComputeFill(FillMethod method, int origin, float amount, bool clockwise) {
  const float a = Clamp01(amount);
  if (a <= 0) return {};
  switch (method) {
  case FillMethod::Horizontal: return origin == 1 ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
  case FillMethod::Vertical: return origin == 1 ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
  default: break;
  }

  const Radial r = RadialFor(method, origin);
  const float direction = clockwise ? -1.0f : 1.0f; // clockwise turns towards smaller angles
  const float start = r.mid - direction * r.sweep / 2;
  const float span = a * r.sweep;

  FillFan fan;
  fan.points[fan.count++] = r.centre;
  fan.points[fan.count++] = Exit(r.centre, start);
  // Corners passed by the sweep, in the order it passes them.
  struct Passed {
    float at;
    Vec2 corner;
  } passed[4];
  int n = 0;
  static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  constexpr float kEps = 1e-4f;
  for (const Vec2 corner : kCorners) {
    const Vec2 d = corner - r.centre;
    if (d.Length() < kEps) continue;
    const float angle = std::atan2(d.y, d.x) * kRad2Deg;
    const float at = Wrap(direction * (angle - start));
    if (at <= kEps || at >= span - kEps) continue;
    int i = n++;
    for (; i > 0 && passed[i - 1].at > at; --i) passed[i] = passed[i - 1];
    passed[i] = {at, corner};
  }
  for (int i = 0; i < n; ++i) fan.points[fan.count++] = passed[i].corner;
  fan.points[fan.count++] = Exit(r.centre, start + direction * span);
  return fan;
}

} // namespace engine::ui
