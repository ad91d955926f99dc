/*
 * Sets the camera's orthographic size from the play area once the screen has a size. Start
 * launches a coroutine that polls CameraPixelSize, stores the first usable size, calls
 * setCameraSize and ends, so that later size changes are not followed by it.
 */
#include "game/shell/fit_camera_2d.h"

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"

namespace game {

engine::Vec2 CameraPixelSize() {
  if (!engine::Graphics::Exists()) return {};
  const engine::Renderer &renderer = engine::Graphics::Current().renderer();
  return {float(renderer.width()), float(renderer.height())};
}

float FitCamera2D::OrthographicSize(FitType fitType, engine::Vec2 playArea, engine::Vec2 screen,
                                    float pixelsPerUnit) {
  const float areaAspect = playArea.x / playArea.y;
  const float screenAspect = screen.x / screen.y;
  const float byHeight = playArea.y;
  // The view height, in play-area pixels, at which the full width fits: a 1080 × 1920 area on a
  // 1080 × 2400 screen gives 1920 × 0.5625 / 0.45 = 2400.
  const float byWidth = playArea.y * areaAspect / screenAspect;
  float height = byWidth;
  switch (fitType) {
  case FitType::FitHeight: height = byHeight; break;
  case FitType::FitWidth: height = byWidth; break;
  // A screen wider in proportion than the area is bound by height, a narrower one by width; here
  // 0.5625 is not below 0.45, so 2400 is taken.
  case FitType::SafeFit: height = areaAspect < screenAspect ? byHeight : byWidth; break;
  }
  // Orthographic size is half the view height in world units: 2400 / 100 × 0.5 = 12.
  return height / pixelsPerUnit * 0.5f;
}

void FitCamera2D::Start() {
  if (!cam) cam = GetComponent<engine::Camera>();
  StartCoroutine(WatchScreen());
}

engine::Routine FitCamera2D::WatchScreen() {
  for (;;) {
    co_await engine::WaitSeconds(updateInterval);
    const engine::Vec2 screen = CameraPixelSize();
    // A screen of no size yet (a window still opening) has no aspect to fit: look again later.
    if (screen.x < 1 || screen.y < 1) continue;
    if (int(screen.x) == lastPixelWidth && int(screen.y) == lastPixelHeight) continue;
    lastPixelWidth = int(screen.x);
    lastPixelHeight = int(screen.y);
    setCameraSize();
    co_return;
  }
}

void FitCamera2D::setCameraSize() {
  if (!cam || lastPixelWidth <= 0 || lastPixelHeight <= 0 || playAreaHeight <= 0 ||
      pixelsPerUnit <= 0)
    return;
  cam->orthographicSize =
      OrthographicSize(fitType, {playAreaWidth, playAreaHeight},
                       {float(lastPixelWidth), float(lastPixelHeight)}, pixelsPerUnit);
}

} // namespace game
