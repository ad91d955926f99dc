/*
 * Walks an object tree depth first and asks each sprite it finds to start rasterising at the size
 * its quad now has on screen. Without a main camera there is no size to measure, so nothing is
 * started.
 */
#include "engine/render/prepare_pictures.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

void PrepareUnder(const GameObject &object, const Camera &camera) {
  // Walked in place rather than collected: a turn puts pages aside, and a turn allocates nothing.
  for (const auto &component : object.components()) {
    const auto *renderer = dynamic_cast<const SpriteRenderer *>(component.get());
    if (!renderer || !renderer->sprite) continue;
    // Corners 0, 1 and 3 are bottom-left, bottom-right and top-left: the edges leaving corner 0
    // give the drawn width and height, even when rotated.
    const auto world = renderer->WorldCorners();
    const Vec3 c0 = camera.WorldToScreenPoint(world[0]);
    const Vec3 c1 = camera.WorldToScreenPoint(world[1]);
    const Vec3 c3 = camera.WorldToScreenPoint(world[3]);
    renderer->sprite->Prepare(
        {Vec2{c1.x - c0.x, c1.y - c0.y}.Length(), Vec2{c3.x - c0.x, c3.y - c0.y}.Length()});
  }
  const Transform &transform = *object.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    PrepareUnder(*transform.GetChild(i)->gameObject(), camera);
}

} // namespace

void PreparePictures(const GameObject &root) {
  if (const Camera *camera = Camera::main()) PrepareUnder(root, *camera);
}

} // namespace engine
