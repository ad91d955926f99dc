#include "engine/render/draw.h"

#include <algorithm>

#include "engine/app/app.h"

namespace engine {

DrawRegistry &DrawRegistry::Current() { return App::Current().draws(); }

void DrawRegistry::Add(WorldDrawable *d) {
  if (std::find(world_.begin(), world_.end(), d) == world_.end()) world_.push_back(d);
}
void DrawRegistry::Remove(WorldDrawable *d) { std::erase(world_, d); }
void DrawRegistry::Add(ScreenDrawable *d) {
  if (std::find(screen_.begin(), screen_.end(), d) == screen_.end()) screen_.push_back(d);
}
void DrawRegistry::Remove(ScreenDrawable *d) { std::erase(screen_, d); }

void DrawContext::DrawSpriteQuad(const Sprite &sprite, const Vec2 corners[4], Color tint,
                                 bool flipX, bool flipY) {
  float u0 = sprite.uv.x, u1 = sprite.uv.x + sprite.uv.width;
  float v0 = sprite.uv.y, v1 = sprite.uv.y + sprite.uv.height; // v0 is the top of the picture
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const Vertex vertices[4] = {{corners[0], tint, {u0, v1}},
                              {corners[1], tint, {u1, v1}},
                              {corners[2], tint, {u1, v0}},
                              {corners[3], tint, {u0, v0}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  renderer_.DrawTriangles(sprite.texture, vertices, kIndices);
}

void DrawContext::FillQuad(const Vec2 corners[4], Color color) {
  const Vertex vertices[4] = {{corners[0], color, {0, 1}},
                              {corners[1], color, {1, 1}},
                              {corners[2], color, {1, 0}},
                              {corners[3], color, {0, 0}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  renderer_.DrawTriangles(TextureHandle{}, vertices, kIndices);
}

} // namespace engine
