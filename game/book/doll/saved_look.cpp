#include "game/book/doll/saved_look.h"

#include <cmath>

namespace game {

namespace {
std::uint8_t Channel(float value) {
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return static_cast<std::uint8_t>(std::nearbyint(engine::Clamp01(value) * 255.0f));
}
} // namespace

Color32 Color32::From(engine::Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

engine::Color Color32::ToColor() const { return engine::Color::FromBytes(r, g, b, a); }

} // namespace game
