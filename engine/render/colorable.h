// Anything with a tint the animators and tweens can drive: sprite renderers, UI images and
// texts. One interface so a colour track or a fade needs no knowledge of the concrete kind.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Colorable {
public:
  virtual ~Colorable() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

} // namespace engine
