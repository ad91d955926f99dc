// The orthographic camera: how world units map to the play area's pixels.
// Screen positions are play-area pixels, origin top-left, y down; the camera's transform gives the
// world point at the centre of the screen, and orthographicSize is half the visible height.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera : public Behaviour<Camera> {
public:
  float orthographicSize = 5;
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  int depth = 0; // with several cameras the main one is the lowest depth tagged "MainCamera"

  // The camera tagged "MainCamera", else the first enabled one; nullptr when there is none.
  static Camera *main();

  // Conversions for a screen of the given pixel size (the play area by default). z is kept.
  Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize = {kPlayWidth, kPlayHeight}) const;
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize = {kPlayWidth, kPlayHeight}) const;
  float PixelsPerUnit(Vec2 screenSize = {kPlayWidth, kPlayHeight}) const {
    return screenSize.y / (2 * orthographicSize);
  }

protected:
  void OnEnable() override;
  void OnDisable() override;
};

} // namespace engine
