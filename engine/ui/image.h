// UI images: a sprite (or a flat colour) stretched over the rect, whole or partly filled.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };

class Image : public Behaviour<Image, Graphic> {
public:
  SpritePtr sprite; // none: a flat quad in the colour
  ImageType type = ImageType::Simple;
  bool preserveAspect = false; // fit the sprite inside the rect without stretching it
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0; // one of the Origin* enumerations of the method, see image_fill.h
  float fillAmount = 1;
  bool fillClockwise = true;

  template <class E> void SetFillOrigin(E origin) { fillOrigin = static_cast<int>(origin); }
  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();
  void Draw(UiDrawArgs &args) override;
};

} // namespace engine::ui
