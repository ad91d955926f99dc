#include "engine/particles/soft_dot.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"

namespace engine {

namespace {
constexpr int kSize = 64;

Image SoftDotImage() {
  Image image;
  image.width = kSize;
  image.height = kSize;
  image.rgba.assign(size_t(kSize) * kSize * 4, 255);
  const float centre = (kSize - 1) / 2.0f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x - centre, y - centre) / (kSize / 2.0f);
      // Solid in the middle, a smooth fall-off over the outer half.
      const float t = std::clamp((1.0f - d) * 2.0f, 0.0f, 1.0f);
      const float alpha = t * t * (3 - 2 * t);
      image.rgba[(size_t(y) * kSize + x) * 4 + 3] = uint8_t(std::lround(alpha * 255));
    }
  return image;
}
} // namespace

SpritePtr SoftDotSprite() {
  // Kept weakly: the texture belongs to one library's renderer, and dies with the systems using it.
  static const SpriteLibrary *library = nullptr;
  static std::weak_ptr<const Sprite> cached;
  SpriteLibrary &current = SpriteLibrary::Current();
  if (SpritePtr sprite = cached.lock(); sprite && library == &current) return sprite;
  SpritePtr sprite = current.FromImage(SoftDotImage(), "particles/soft_dot");
  library = &current;
  cached = sprite;
  return sprite;
}

} // namespace engine
