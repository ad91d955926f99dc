/*
 * StartZoomIn stores the target, and Update then eases the main camera's size and position towards
 * it.
 */
#include "game/shell/zoom_in_effect.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace game {

void ZoomInEffect::StartZoomIn(engine::Transform *zoomTarget) {
  target = zoomTarget;
  isZooming = true;
}

void ZoomInEffect::Update() {
  if (!isZooming || !target) return;
  engine::Camera *camera = engine::Camera::main();
  if (!camera) return;
  // Capped at 1 so a long frame cannot overshoot; at speed 1.5, a 0.02 second frame covers 3% of
  // the remaining way.
  const float t = std::clamp(zoomSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  camera->orthographicSize = engine::Lerp(camera->orthographicSize, kZoomedSize, t);
  engine::Transform *view = camera->transform();
  const engine::Vec3 from = view->position();
  const engine::Vec3 to = target->position();
  view->SetPosition({engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t), from.z});
}

} // namespace game
