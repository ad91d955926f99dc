// The dressed doll kept for the follow-up episode of a paired level: one sprite per saved layer
// and two colours. It lives as long as the process and is never written to disk, so a restart
// loses it (the follow-up then shows the doll as she comes).
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <cstdint>

namespace game {

// A colour as the saved look keeps it: 8 bits a channel.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(Color32, Color32) = default;
  // Each channel clamped to 0..1, times 255, rounded to nearest with ties to even.
  static Color32 From(engine::Color color);
  engine::Color ToColor() const; // channel / 255
};

struct SavedLook {
  engine::SpritePtr LongDressSprite, SpecialDressSprite, TopsLargeSprite, ShirtSprite,
      TopsSmallSprite, PantsSprite, ShortSprite, JacketSprite, ShoesSprite, SocksSprite, HairSprite,
      GlassesSprite, BagSprite, InnerVestSprite, EarMuffsSprite, SkateBoardSprite, CoatSprite,
      EyeShadesSprite, EyeLashesSprite, FaceBlushSprite, LipstickSprite, EyeLensesSprite,
      vailSprite, wingsSprite, hatSprite, DefaultLipstickSprite, EyeShadesDefaultSprite,
      FaceBlushDefaultSprite;
  Color32 eyeShadeColor, faceBlushColor;
};

} // namespace game
