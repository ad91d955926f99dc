/*
 * Sets the scaler's match from the screen's aspect at start, and leaves it alone while the screen
 * has no size.
 */
#include "game/shell/canvas_match.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/shell/fit_camera_2d.h"

namespace game {

float CameraAspectRatio::MatchFor(float aspect, float authored) {
  // A 1080 × 2400 screen gives 0.45 and so 0, 1536 × 2048 gives 0.75 and so 1, and 1080 × 1920
  // gives 0.5625, which keeps the authored value.
  if (aspect >= 0.35f && aspect <= 0.5f) return 0;
  if (aspect >= 0.69f) return 1;
  return authored;
}

void CameraAspectRatio::Start() {
  if (!canvasScaler) canvasScaler = GetComponent<engine::ui::CanvasScaler>();
  if (!canvasScaler) {
    engine::Log::Warning("[CameraAspectRatio] no CanvasScaler on '" + name() + "'");
    return;
  }
  const engine::Vec2 screen = CameraPixelSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  canvasScaler->matchWidthOrHeight =
      MatchFor(screen.x / screen.y, canvasScaler->matchWidthOrHeight);
}

} // namespace game
