// Sprites: a texture (or part of one) with its size in pixels, pivot and pixels-per-unit, found by
// name under the content folder's "sprites/" (name.svg or name.png) and cached.
#pragma once

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// A picture from a file, rasterised the first time it is drawn, so that what templates hold but
// never show costs neither time nor memory, and at the size it is drawn then, so that it is
// blitted 1:1 rather than scaled every frame. Copies of a sprite share it; the texture goes back
// to the renderer with the last of them.
class PendingTexture {
public:
  // Rasterises at `scale` times the sprite's own pixel size; Prepare starts that off the main
  // thread.
  using Load = std::function<TextureHandle(float scale)>;
  using Prepare = std::function<void(float scale)>;
  using Release = std::function<void(TextureHandle)>;
  PendingTexture(Load load, Release release, Prepare prepare = nullptr)
      : load_(std::move(load)), prepare_(std::move(prepare)), release_(std::move(release)) {}
  ~PendingTexture() {
    if (texture_) release_(texture_);
  }
  PendingTexture(const PendingTexture &) = delete;
  PendingTexture &operator=(const PendingTexture &) = delete;

  // Rasterises on the first call (synchronously, so a picture never depends on timing), at the
  // scale prepared if it was; later calls return that texture whatever their scale.
  TextureHandle Get(float scale) const {
    if (load_) texture_ = std::exchange(load_, nullptr)(prepared_.value_or(scale));
    return texture_;
  }
  // Starts rasterising at `scale` ahead of the first draw (once; nothing once drawn).
  void PrepareAt(float scale) const {
    if (!load_ || prepared_ || !prepare_) return;
    prepared_ = scale;
    prepare_(scale);
  }
  bool Failed() const { return !load_ && !texture_; }

private:
  mutable Load load_;
  Prepare prepare_;
  mutable std::optional<float> prepared_;
  mutable TextureHandle texture_;
  Release release_;
};

struct Sprite {
  std::string name;
  TextureHandle texture; // made at once (a picture in memory); file pictures wait in `pending`
  std::shared_ptr<const PendingTexture> pending;
  int width = 0;  // pixels
  int height = 0; // pixels
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f}; // 0..1 from the bottom-left
  Rect uv{0, 0, 1, 1};    // the part of the texture, 0..1, origin top-left
  Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
  // What to draw with, drawn `drawn` output pixels large (the part `uv` covers); a file picture
  // is rasterised now, for that size, if it has not been yet. {} is the sprite's own size.
  TextureHandle Texture(Vec2 drawn = {}) const {
    return pending ? pending->Get(RasterScale(drawn)) : texture;
  }
  // After Texture(): a file picture that could not be rasterised draws nothing (rather than a
  // flat quad).
  bool Unusable() const { return pending && pending->Failed(); }
  // A file picture starts rasterising off the main thread for a first draw `drawn` pixels large.
  void Prepare(Vec2 drawn) const {
    if (pending) pending->PrepareAt(RasterScale(drawn));
  }
  // The scale a file picture first drawn `drawn` pixels large is rasterised at: the larger of
  // the two sides' (a page turning edge-on keeps its height). A first draw far from the sprite's
  // own size is taken for an entrance (popping up from nothing, zooming in) rather than its rest
  // size, and keeps the sprite's own.
  float RasterScale(Vec2 drawn) const;
};
// Textures live as long as the library that made them; a sprite kept after that draws nothing.
using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteLibrary {
public:
  explicit SpriteLibrary(Renderer &renderer);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary &) = delete;
  SpriteLibrary &operator=(const SpriteLibrary &) = delete;
  // The current Graphics' library (see graphics.h).
  static SpriteLibrary &Current();
  static bool Exists();

  // By name ("stickers/hat_01"), at the file's own size; nullptr (logged once) when missing.
  SpritePtr Get(std::string_view name);
  // An SVG rasterised to fit a pixel size, keeping its aspect (0 for one side leaves it free);
  // PNGs ignore the size.
  SpritePtr GetSized(std::string_view name, int width, int height);
  // A sprite over a picture in memory (a decoded snapshot); not cached by name. Its texture is
  // released when the last reference goes.
  SpritePtr FromImage(const Image &image, std::string name = "image");
  // A 1x1 white sprite, for flat-colour quads.
  SpritePtr White();
  Renderer &renderer() { return renderer_; }

private:
  struct Life {
    Renderer *renderer;
  };
  SpritePtr Load(std::string_view name, int width, int height);

  Renderer &renderer_;
  std::shared_ptr<Life> life_; // sprites' deleters see it cleared once the library is gone
  std::unordered_map<std::string, SpritePtr> cache_;
  SpritePtr white_;
};

} // namespace engine
