/*
 * Asks an object's components for a rectangle before falling back to its projected position.
 */
#include "engine/render/screen_bounds.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {

std::optional<Rect> ScreenRectOf(const GameObject &object) {
  // A ScreenBounds that returns nothing does not end the search: later components are still asked.
  for (const auto &component : object.components())
    if (const auto *bounds = dynamic_cast<const ScreenBounds *>(component.get()))
      if (auto rect = bounds->screenRect()) return rect;
  if (const Camera *camera = Camera::main()) {
    const Vec3 p = camera->WorldToScreenPoint(object.transform()->position());
    return Rect{p.x, p.y, 0, 0};
  }
  return std::nullopt;
}

} // namespace engine
