// A null renderer that remembers what it was asked to draw, so a test can look at the quads a
// frame produced, in order, without pixels. Installed as the current graphics while it lives.
#pragma once

#include "engine/render/graphics.h"
#include "engine/render/null_renderer.h"

#include <memory>
#include <vector>

namespace testsupport {

struct RecordedDraw {
  engine::TextureHandle texture;
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  std::optional<engine::Rect> clip;
  bool offscreen = false;
};

class RecordingRenderer : public engine::NullRenderer {
public:
  void Clear(engine::Color color) override { clears.push_back(color); }
  void DrawTriangles(engine::TextureHandle texture, std::span<const engine::Vertex> vertices,
                     std::span<const int> indices) override {
    NullRenderer::DrawTriangles(texture, vertices, indices);
    draws.push_back({texture,
                     {vertices.begin(), vertices.end()},
                     {indices.begin(), indices.end()},
                     clip(),
                     offscreenDepth > 0});
  }
  void BeginOffscreen(int width, int height) override {
    ++offscreenDepth;
    offscreenSizes.emplace_back(width, height);
    NullRenderer::BeginOffscreen(width, height);
  }
  void EndOffscreenInto(engine::Image &picture) override {
    --offscreenDepth;
    NullRenderer::EndOffscreenInto(picture);
  }

  std::vector<engine::Color> clears;
  std::vector<RecordedDraw> draws;
  std::vector<std::pair<int, int>> offscreenSizes;
  int offscreenDepth = 0;
};

// The recorder with sprites and a frame renderer over it, current while it lives.
struct RecordingGraphics {
  RecordingRenderer renderer;
  engine::Graphics graphics{renderer};
};

// A sprite of a given size without a file behind it.
inline engine::SpritePtr TestSprite(int width, int height, float pixelsPerUnit = 100,
                                    engine::Vec2 pivot = {0.5f, 0.5f}) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "test";
  sprite->texture = engine::TextureHandle{7};
  sprite->width = width;
  sprite->height = height;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->pivot = pivot;
  return sprite;
}

} // namespace testsupport
