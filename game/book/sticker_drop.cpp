/*
 * Measures how far apart two positions lie in x and y after the camera's conversion, and tests
 * that gap against a radius the caller picks per item.
 */
#include "game/book/sticker_drop.h"

#include "engine/render/camera.h"

#include <cmath>

namespace game {

float DropDistance(const engine::Camera &camera, engine::Vec3 item, engine::Vec3 target) {
  const engine::Vec3 a = camera.ScreenToWorldPoint(item);
  const engine::Vec3 b = camera.ScreenToWorldPoint(target);
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool IsDroppedOnTarget(const engine::Camera &camera, engine::Vec3 item, engine::Vec3 target,
                       float radius) {
  return DropDistance(camera, item, target) < radius;
}

} // namespace game
