#include "engine/render/prepare_pictures.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void PreparePictures(const GameObject &root) {
  const Camera *camera = Camera::main();
  if (!camera) return;
  for (const SpriteRenderer *renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
    if (!renderer->sprite) continue;
    const auto world = renderer->WorldCorners();
    const Vec3 c0 = camera->WorldToScreenPoint(world[0]);
    const Vec3 c1 = camera->WorldToScreenPoint(world[1]);
    const Vec3 c3 = camera->WorldToScreenPoint(world[3]);
    renderer->sprite->Prepare(
        {Vec2{c1.x - c0.x, c1.y - c0.y}.Length(), Vec2{c3.x - c0.x, c3.y - c0.y}.Length()});
  }
}

} // namespace engine
