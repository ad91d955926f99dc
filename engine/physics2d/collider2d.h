// 2D colliders: a shape on an object, placed by its transform (position, rotation, lossy scale).
// Triggers report contacts (trigger_handler.h); any collider can take presses like a button
// when the event system routes a press past the UI (ColliderPointerHandler).
//
// Colliders on UI objects live in the canvas's world, which is play-area pixels: they meet
// other UI colliders, not scene ones.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics2d/shape2d.h"
#include "engine/render/screen_bounds.h"

namespace engine {

class Collider2D : public Component, public ScreenBounds {
public:
  bool isTrigger = false;
  Vec2 offset{}; // in the object's local space

  // The shape in world space, from the transform as it is now.
  const Shape2D &WorldShape() const;
  bool OverlapPoint(Vec2 world) const;
  // The box around the shape through the main camera; nothing without one.
  std::optional<Rect> screenRect() const override;

  // Enabled colliders, in the order they were enabled. Entries of destroyed ones read absent.
  static const std::vector<Ref<Collider2D>> &Enabled();

protected:
  Collider2D() = default;
  Collider2D(const Collider2D &other);
  // Writes the world shape; polygon points go into `points`, which the collider keeps.
  virtual void BuildShape(Shape2D &shape, std::vector<Vec2> &points) const = 0;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 WorldPoint(Vec2 local) const; // offset applied

private:
  mutable std::vector<Vec2> points_;
  mutable Shape2D shape_;
};

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
  Vec2 size{1, 1};

protected:
  void BuildShape(Shape2D &shape, std::vector<Vec2> &points) const override;
};

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
  float radius = 0.5f; // scaled by the larger of the lossy x and y scales

protected:
  void BuildShape(Shape2D &shape, std::vector<Vec2> &points) const override;
};

class PolygonCollider2D : public Behaviour<PolygonCollider2D, Collider2D> {
public:
  std::vector<Vec2> points; // local, in order around the outline

protected:
  void BuildShape(Shape2D &shape, std::vector<Vec2> &points) const override;
};

} // namespace engine
