// Fits the orthographic camera to the screen so that the authored play area shows whole
// (SafeFit), by its height (FitHeight) or by its width (FitWidth).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace game {

enum class FitType { SafeFit = 0, FitHeight = 1, FitWidth = 2 };

// The pixel size of the screen the cameras draw on; zero while there is no surface yet.
engine::Vec2 CameraPixelSize();

class FitCamera2D : public engine::Behaviour<FitCamera2D> {
public:
  FitType fitType = FitType::SafeFit;
  float pixelsPerUnit = 100;
  float playAreaWidth = 1080; // pixels
  float playAreaHeight = 1920;
  float updateInterval = 0.1f;     // seconds between looks at the screen until it has been fitted
  engine::Ref<engine::Camera> cam; // this object's camera when not wired
  int lastPixelWidth = 0, lastPixelHeight = 0;

  // Fits the camera to the last seen screen size.
  void setCameraSize();
  // The orthographic size that shows the play area on a screen of this pixel size.
  static float OrthographicSize(FitType fitType, engine::Vec2 playArea, engine::Vec2 screen,
                                float pixelsPerUnit);

protected:
  void Start() override;

private:
  engine::Routine WatchScreen();
};

} // namespace game
