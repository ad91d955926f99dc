/*
 * Finds sprites by name, caches them and gives their textures back to the renderer. Get goes
 * through GetSized to Load, which reads only the picture's size where it can and leaves
 * rasterising to a PendingTexture; FromImage and White make their texture at once. Deleters and
 * the pending callbacks hold the library's Life weakly, so a sprite may outlive the library: from
 * then on it neither loads nor releases anything.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/null_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>

namespace engine {

float Sprite::RasterScale(Vec2 drawn) const {
  // Beyond these a first draw is an entrance, or a zoom that should not cost that much memory.
  constexpr float kSmallest = 0.5f, kLargest = 2.5f;
  // The drawn size is compared with the pixels of the part shown. A 200x100 sprite with uv.width
  // 0.5 has a 100x100 part; drawn 150x100 it gives max(1.5, 1) = 1.5.
  const float partWidth = static_cast<float>(width) * uv.width;
  const float partHeight = static_cast<float>(height) * uv.height;
  if (partWidth <= 0 || partHeight <= 0) return 1;
  const float scale = std::max(std::fabs(drawn.x) / partWidth, std::fabs(drawn.y) / partHeight);
  // Outside the range the result is 1, not the nearest limit: 3 gives 1, and so does the zero size
  // that Texture() takes by default.
  return scale >= kSmallest && scale <= kLargest ? scale : 1;
}

SpriteLibrary::SpriteLibrary(Renderer &renderer)
    : renderer_(renderer), life_(std::make_shared<Life>(Life{&renderer})) {}

SpriteLibrary::~SpriteLibrary() {
  // Sprites held only by the library must go while the renderer pointer is still set, or their
  // deleters would skip the release. Clearing the pointer comes last, for the sprites others still
  // hold.
  cache_.clear();
  white_.reset();
  life_->renderer = nullptr;
}

SpriteLibrary &SpriteLibrary::Current() { return Graphics::Current().sprites(); }
bool SpriteLibrary::Exists() { return Graphics::Exists(); }

namespace {

// A shared sprite whose texture goes back to the renderer with its last reference, unless the
// library (and so perhaps the renderer) is gone by then.
template <class Life> SpritePtr Share(Sprite sprite, const std::shared_ptr<Life> &life) {
  return SpritePtr(new Sprite(std::move(sprite)),
                   [weak = std::weak_ptr<Life>(life)](const Sprite *s) {
                     if (auto alive = weak.lock(); alive && alive->renderer && s->texture)
                       alive->renderer->ReleaseTexture(s->texture);
                     delete s;
                   });
}

bool HasExtension(std::string_view name) {
  return name.ends_with(".svg") || name.ends_with(".png");
}

} // namespace

SpritePtr SpriteLibrary::Load(std::string_view name, int width, int height) {
  const std::string base = "sprites/" + std::string(name);
  std::filesystem::path file;
  if (HasExtension(name)) {
    file = Assets::Current().ContentPath(base);
  } else {
    // Without an extension the .svg is preferred, and the .png is tried only when there is none.
    file = Assets::Current().ContentPath(base + ".svg");
    if (!std::filesystem::exists(file)) file = Assets::Current().ContentPath(base + ".png");
  }
  if (!std::filesystem::exists(file)) {
    Log::Error("Sprite '" + std::string(name) + "' not found under " +
               Assets::Current().ContentPath("sprites").string());
    return nullptr;
  }
  Sprite sprite;
  sprite.name = std::string(name);
  const auto natural = ReadImageFileSize(file);
  if (!natural) { // no size to lay out with before rasterising: rasterise now
    sprite.texture = renderer_.LoadTexture(file, width, height, &sprite.width, &sprite.height);
    if (!sprite.texture) {
      Log::Error("Sprite '" + std::string(name) + "' could not be loaded from " + file.string());
      return nullptr;
    }
    return Share(std::move(sprite), life_);
  }
  // The size it is laid out at, known now; the pixels when first drawn, at the size drawn.
  std::tie(sprite.width, sprite.height) =
      file.extension() == ".svg" ? RasterSize(*natural, width, height) : *natural;
  const std::weak_ptr<Life> life = life_;
  // Load and prepare must ask for identical sizes, since LoadTexture picks up prepared pixels by
  // file and size. At scale 1.5 a 101x40 sprite becomes 152x60. The minimum of 1 matters because a
  // side of 0 would tell the renderer to leave that side free.
  const auto sides = [width = sprite.width, height = sprite.height](float scale) {
    return std::pair{
        std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale))),
        std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)))};
  };
  auto load = [life, file, sides, name = sprite.name](float scale) -> TextureHandle {
    const auto alive = life.lock();
    // The empty handle makes the PendingTexture count as failed. Its load function is used up by
    // then, so there is no second try.
    if (!alive || !alive->renderer) return {};
    const auto [w, h] = sides(scale);
    const TextureHandle texture = alive->renderer->LoadTexture(file, w, h, nullptr, nullptr);
    if (!texture) Log::Error("Sprite '" + name + "' could not be loaded from " + file.string());
    return texture;
  };
  auto prepare = [life, file, sides](float scale) {
    if (const auto alive = life.lock(); alive && alive->renderer) {
      const auto [w, h] = sides(scale);
      alive->renderer->PrepareTexture(file, w, h);
    }
  };
  auto release = [life](TextureHandle texture) {
    if (const auto alive = life.lock(); alive && alive->renderer)
      alive->renderer->ReleaseTexture(texture);
  };
  sprite.pending =
      std::make_shared<PendingTexture>(std::move(load), std::move(release), std::move(prepare));
  // No Share here: `texture` is empty, and the PendingTexture releases what it loaded when the
  // last copy of the sprite lets go of it.
  return std::make_shared<const Sprite>(std::move(sprite));
}

SpritePtr SpriteLibrary::Get(std::string_view name) { return GetSized(name, 0, 0); }

SpritePtr SpriteLibrary::GetSized(std::string_view name, int width, int height) {
  std::string key(name);
  // The size is part of the key, so one name at two sizes makes two sprites: "hat" at 64 by 0 is
  // cached as "hat@64x0".
  if (width > 0 || height > 0)
    key.append("@").append(std::to_string(width)).append("x").append(std::to_string(height));
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  // Misses are cached too: the error is logged once and the disk is not asked every frame.
  SpritePtr sprite = Load(name, width, height);
  cache_.emplace(std::move(key), sprite);
  return sprite;
}

SpritePtr SpriteLibrary::FromImage(const Image &image, std::string name) {
  Sprite sprite;
  sprite.name = std::move(name);
  sprite.texture = renderer_.CreateTexture(image);
  sprite.width = image.width;
  sprite.height = image.height;
  return Share(std::move(sprite), life_);
}

SpritePtr SpriteLibrary::White() {
  if (!white_) white_ = FromImage(Image(1, 1, Color::White()), "white");
  return white_;
}

} // namespace engine
