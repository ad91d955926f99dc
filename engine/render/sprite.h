// Sprites: a texture (or part of one) with its size in pixels, pivot and pixels-per-unit, found by
// name under the content folder's "sprites/" (name.svg or name.png) and cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite {
  std::string name;
  TextureHandle texture;
  int width = 0;  // pixels
  int height = 0; // pixels
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left
  Rect uv{0, 0, 1, 1};     // the part of the texture, 0..1, origin top-left
  Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteLibrary {
public:
  explicit SpriteLibrary(Renderer &renderer);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary &) = delete;
  SpriteLibrary &operator=(const SpriteLibrary &) = delete;
  static SpriteLibrary &Current();
  static bool Exists();

  // By name ("stickers/hat_01"), at the file's own size; nullptr (logged once) when missing.
  SpritePtr Get(std::string_view name);
  // An SVG rasterised at a given pixel size; PNGs ignore the size.
  SpritePtr GetSized(std::string_view name, int width, int height);
  // A sprite over a picture in memory (a decoded snapshot); not cached by name.
  SpritePtr FromImage(const Image &image, std::string name = "image");
  // A 1x1 white sprite, for flat-colour quads.
  SpritePtr White();
  Renderer &renderer() { return renderer_; }

private:
  Renderer &renderer_;
  std::unordered_map<std::string, SpritePtr> cache_;
  SpritePtr white_;
};

} // namespace engine
