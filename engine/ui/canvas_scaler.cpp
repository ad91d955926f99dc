/*
 * Computes a root canvas's pixels per unit, falling back to 1 for sizes or factors that are not
 * positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // Ratios 2 and 1 at match 0.5 give logs 1 and 0, then 2^0.5, about 1.41.
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

} // namespace engine::ui
