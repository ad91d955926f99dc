/*
 * Turns a sprite's size, pivot and flips into four world corners, from which both the drawn quad
 * and the screen rectangle are computed.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const SpriteRendererDef &def)
    : flipX(def.flipX), flipY(def.flipY), sortingLayer(def.sortingLayer),
      sortingOrder(def.sortingOrder), color_(def.color) {
  // Without this test an empty name would be looked up in the library like any other.
  if (!def.sprite.empty()) SetSprite(def.sprite);
}

void SpriteRenderer::SetSprite(std::string_view name) {
  sprite = SpriteLibrary::Current().Get(name);
}

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
  const Transform &t = *transform();
  if (!sprite) return {t.position(), t.position(), t.position(), t.position()};
  const Vec2 size = sprite->WorldSize();
  // The pivot is the local origin: a width of 2 with pivot.x 0.25 runs from -0.5 to 1.5. flipX
  // negates both, so the left corner moves to 0.5 and the right to -1.5, while the corner order
  // still follows the picture.
  const float left = -sprite->pivot.x * size.x, right = left + size.x;
  const float bottom = -sprite->pivot.y * size.y, top = bottom + size.y;
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  return {t.TransformPoint({sx * left, sy * bottom}), t.TransformPoint({sx * right, sy * bottom}),
          t.TransformPoint({sx * right, sy * top}), t.TransformPoint({sx * left, sy * top})};
}

std::optional<Rect> SpriteRenderer::screenRect() const {
  const Camera *camera = Camera::main();
  if (!camera || !sprite) return std::nullopt;
  // Starts inside out, so the first corner replaces both. Each corner is tested because rotation
  // or a flip can make any of them the extreme.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vec3 &corner : WorldCorners()) {
    const Vec3 p = camera->WorldToScreenPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::DrawWorld(DrawContext &context) {
  if (!sprite || color_.a <= 0) return;
  const auto world = WorldCorners();
  const Vec2 corners[4] = {context.WorldToOutput(world[0]), context.WorldToOutput(world[1]),
                           context.WorldToOutput(world[2]), context.WorldToOutput(world[3])};
  context.DrawSpriteQuad(*sprite, corners, color_);
}

} // namespace engine
