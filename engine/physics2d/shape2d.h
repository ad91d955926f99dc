// Collider shapes in world space, and the overlap tests between them. Polygons may be concave
// (a doll's outline); boxes are four-point polygons once rotated and scaled.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

struct Shape2D {
  enum class Kind { None, Circle, Polygon };
  Kind kind = Kind::None;
  Vec2 centre;                  // circle
  float radius = 0;             // circle
  std::span<const Vec2> points; // polygon, in order around it, either way
  Rect bounds;                  // world box around the shape
};

bool ShapeContains(const Shape2D &shape, Vec2 point);
// Touching counts as overlapping.
bool ShapesOverlap(const Shape2D &a, const Shape2D &b);

} // namespace engine
