/*
 * Turns a collider's settings and transform into a world-space shape on request, and keeps the
 * list of enabled colliders that Physics2D reads. WorldShape rebuilds the shape on each call
 * through the subclass's BuildShape, which places its points with WorldPoint. The result lives in
 * the collider's own buffers, so a returned reference shows new contents after the next
 * WorldShape, OverlapPoint or screenRect call on that collider.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"

namespace engine {

namespace {
std::vector<Ref<Collider2D>> &Registry() {
  static std::vector<Ref<Collider2D>> colliders;
  return colliders;
}

// Points (1, 2) and (4, 0) give x 1, y 0, width 3, height 2; no points give a default Rect.
Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2 &p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The shape only views `points`, so the vector must outlive it; callers pass the collider's own
// buffer.
void SetPolygon(Shape2D &shape, const std::vector<Vec2> &points) {
  shape.kind = Shape2D::Kind::Polygon;
  shape.points = points;
  shape.bounds = BoundsOf(points);
}
} // namespace

// The copy builds its own shape buffer: a span into the original's would outlive it.
Collider2D::Collider2D(const Collider2D &other)
    : Component(other), ScreenBounds(other), isTrigger(other.isTrigger), offset(other.offset) {}

const std::vector<Ref<Collider2D>> &Collider2D::Enabled() { return Registry(); }

// The offset is added before the transform, so it turns and scales with the object.
Vec2 Collider2D::WorldPoint(Vec2 local) const {
  return transform()->TransformPoint(Vec3(offset + local)).xy();
}

const Shape2D &Collider2D::WorldShape() const {
  // Drops the old view of points_ before BuildShape may resize that buffer.
  shape_ = {};
  BuildShape(shape_, points_);
  return shape_;
}

bool Collider2D::OverlapPoint(Vec2 world) const { return ShapeContains(WorldShape(), world); }

std::optional<Rect> Collider2D::screenRect() const {
  const Camera *camera = Camera::main();
  if (!camera) return std::nullopt;
  const Rect b = WorldShape().bounds;
  const Vec3 a = camera->WorldToScreenPoint({b.x, b.y, 0});
  const Vec3 c = camera->WorldToScreenPoint({b.x + b.width, b.y + b.height, 0});
  // The two corners may swap order on screen, so the minimum and absolute difference keep the size
  // from going negative.
  return Rect{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
}

// Appending keeps the list in enabling order, which Physics2D::OverlapPoint uses to break ties.
void Collider2D::OnEnable() {
  std::erase_if(Registry(), [](const Ref<Collider2D> &c) { return !c; });
  Registry().emplace_back(this);
}

void Collider2D::OnDisable() {
  // Leaves the list first, so exit handlers called below no longer find this collider in
  // Enabled().
  std::erase_if(Registry(), [this](const Ref<Collider2D> &c) { return !c || c.get() == this; });
  // While this object still exists, so that the other side is told whom it stopped touching.
  if (Physics2D *physics = Physics2D::Current()) physics->EndContactsOf(*this);
}

// Transforms each corner, so a rotated box keeps its true outline and only its bounds are
// axis-aligned.
void BoxCollider2D::BuildShape(Shape2D &shape, std::vector<Vec2> &points) const {
  const Vec2 h = size / 2;
  points.resize(4);
  points[0] = WorldPoint({-h.x, -h.y});
  points[1] = WorldPoint({h.x, -h.y});
  points[2] = WorldPoint({h.x, h.y});
  points[3] = WorldPoint({-h.x, h.y});
  SetPolygon(shape, points);
}

void CircleCollider2D::BuildShape(Shape2D &shape, std::vector<Vec2> &) const {
  const Vec3 s = transform()->lossyScale();
  shape.kind = Shape2D::Kind::Circle;
  shape.centre = WorldPoint({});
  // A circle stays a circle under uneven or mirrored scale: radius 0.5 with scale (2, -3) becomes
  // 1.5.
  shape.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  shape.bounds = {shape.centre.x - shape.radius, shape.centre.y - shape.radius, 2 * shape.radius,
                  2 * shape.radius};
}

void PolygonCollider2D::BuildShape(Shape2D &shape, std::vector<Vec2> &out) const {
  out.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) out[i] = WorldPoint(points[i]);
  SetPolygon(shape, out);
}

} // namespace engine
