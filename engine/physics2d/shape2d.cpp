/*
 * Answers point-in-shape and shape-against-shape queries for circles and polygons. Both entry
 * points first turn away unusable shapes and those whose bounds rule out a hit, then choose an
 * exact test by kind. The polygon tests combine distance to an edge, an even-odd crossing count
 * and segment intersection, so concave outlines work. Bounds must enclose the shape, because a box
 * that is too small gives false before the exact test runs.
 */
#include "engine/physics2d/shape2d.h"

#include <algorithm>

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b: the sign tells which side of o-a the point b is on,
// and zero means collinear. For (0,0), (2,0), (0,3) it is 2 * 3 - 0 = 6.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Checks only the box spanned by a and b, so p must already be known to lie on their line.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool SegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float d1 = Cross(b1, b2, a1), d2 = Cross(b1, b2, a2);
  const float d3 = Cross(a1, a2, b1), d4 = Cross(a1, a2, b2);
  // A proper crossing: each segment has its ends strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  // A zero means an endpoint on the other's line; this catches touching ends and collinear
  // overlap.
  return (d1 == 0 && OnSegment(b1, b2, a1)) || (d2 == 0 && OnSegment(b1, b2, a2)) ||
         (d3 == 0 && OnSegment(a1, a2, b1)) || (d4 == 0 && OnSegment(a1, a2, b2));
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // A zero-length edge gives t = 0, which measures to a instead of dividing by zero.
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return Vec2::Distance(p, a + ab * t);
}

bool PolygonContains(std::span<const Vec2> pts, Vec2 p) {
  bool inside = false;
  // j trails i by one and starts at the last point, so the first edge closes the outline.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Vec2 a = pts[i], b = pts[j];
    if (DistanceToSegment(p, a, b) <= 1e-6f) return true; // on the outline
    // The uneven comparison counts a vertex level with p once for the two edges passing through
    // it, and skips horizontal edges, whose divisor would be zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool BoundsOverlap(const Rect &a, const Rect &b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

bool CirclePolygon(const Shape2D &circle, const Shape2D &poly) {
  if (PolygonContains(poly.points, circle.centre)) return true;
  const auto &p = poly.points;
  // Also catches a polygon lying wholly inside the circle, since its edges are then within the
  // radius.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if (DistanceToSegment(circle.centre, p[j], p[i]) <= circle.radius) return true;
  return false;
}

// Reads p[0] and q[0], so it relies on Usable having required at least three points.
bool PolygonPolygon(const Shape2D &a, const Shape2D &b) {
  const auto &p = a.points, &q = b.points;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    for (size_t k = 0, l = q.size() - 1; k < q.size(); l = k++)
      if (SegmentsIntersect(p[j], p[i], q[l], q[k])) return true;
  // No outlines cross: either one holds the other, or they are apart.
  return PolygonContains(q, p[0]) || PolygonContains(p, q[0]);
}

bool Usable(const Shape2D &s) {
  return s.kind == Shape2D::Kind::Circle || (s.kind == Shape2D::Kind::Polygon && s.points.size() >= 3);
}

} // namespace

bool ShapeContains(const Shape2D &shape, Vec2 point) {
  if (!Usable(shape) || !shape.bounds.Contains(point)) return false;
  if (shape.kind == Shape2D::Kind::Circle) return Vec2::Distance(point, shape.centre) <= shape.radius;
  return PolygonContains(shape.points, point);
}

bool ShapesOverlap(const Shape2D &a, const Shape2D &b) {
  if (!Usable(a) || !Usable(b) || !BoundsOverlap(a.bounds, b.bounds)) return false;
  using Kind = Shape2D::Kind;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle)
    return Vec2::Distance(a.centre, b.centre) <= a.radius + b.radius;
  if (a.kind == Kind::Circle) return CirclePolygon(a, b);
  if (b.kind == Kind::Circle) return CirclePolygon(b, a);
  return PolygonPolygon(a, b);
}

} // namespace engine
