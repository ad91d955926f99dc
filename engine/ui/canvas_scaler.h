// How big a root canvas's units are on a screen of a given size. With the reference resolution
// 1080x1920 and a 1080x1920 screen one unit is one pixel; on other screens the scale blends the
// width and height ratios logarithmically, so match 0.5 on a screen twice as wide and as tall
// scales by 2, not by an average that favours one axis.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour<CanvasScaler> {
public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1; // ConstantPixelSize only
  Vec2 referenceResolution{kPlayWidth, kPlayHeight};
  float matchWidthOrHeight = 0; // 0: fit the width, 1: fit the height

  float ScaleFactorFor(Vec2 screenSize) const;
};

} // namespace engine::ui
