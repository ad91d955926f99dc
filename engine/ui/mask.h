// Masks clip an element's children to its rectangle (a scrolling strip of stickers). Clipping
// goes through the renderer's rectangle clip, so a rotated mask clips to the axis-aligned box
// around it; presses outside the clip do not reach the clipped children either.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class RectMask2D : public Behaviour<RectMask2D> {};

// The same clip, with the choice of hiding the mask's own graphic (a window of a given shape
// whose frame is not drawn).
class Mask : public Behaviour<Mask, RectMask2D> {
public:
  bool showMaskGraphic = true;
};

} // namespace engine::ui
