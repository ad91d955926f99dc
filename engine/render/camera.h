// The orthographic camera: how world units map to the play area's pixels.
// Screen positions are play-area pixels, origin top-left, y down; the camera's transform gives the
// world point at the centre of the screen, and orthographicSize is half the visible height.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;

// How world units map to output pixels in one drawing pass: through the main camera for a frame,
// or onto an offscreen picture for a capture of a world area. Output y grows downwards.
struct WorldView {
  Vec2 center;                   // the world point at the centre of the output
  Vec2 pixelsPerUnit{192, 192};  // x and y; equal through a camera
  Vec2 outputSize{kPlayWidth, kPlayHeight};

  Vec2 WorldToOutput(Vec3 world) const {
    return {outputSize.x / 2 + (world.x - center.x) * pixelsPerUnit.x,
            outputSize.y / 2 - (world.y - center.y) * pixelsPerUnit.y};
  }
  Vec2 OutputToWorld(Vec2 pixel) const {
    return {center.x + (pixel.x - outputSize.x / 2) / pixelsPerUnit.x,
            center.y + (outputSize.y / 2 - pixel.y) / pixelsPerUnit.y};
  }
  static WorldView ForCamera(const Camera &camera, Vec2 outputSize);
  // `worldArea` has its lower-left corner at (x, y) in world units; it fills the output.
  static WorldView ForArea(Rect worldArea, Vec2 outputSize);
};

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
