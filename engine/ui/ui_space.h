// Where an object of a UI hierarchy lands on screen: the one place that composes placements,
// used by the layout queries (walking up) and by the canvas walkers (walking down), so drawing,
// hit tests and queries always agree.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui_matrix.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class Canvas;
class RectTransform;

struct UiPlacement {
  UiMatrix matrix;           // local space to play-area pixels (or to world, outside canvases)
  Rect rect;                 // valid when hasRect
  bool hasRect = false;
  const Canvas *rootCanvas = nullptr; // null: not under a canvas
};

// One step down: the placement of `t` (with its rect transform and canvas, either may be null)
// given its parent's placement (nullptr for a root).
UiPlacement StepPlacement(const UiPlacement *parent, const Transform &t, const RectTransform *rt,
                          const Canvas *canvas);

// The placement of `t`, composed from the top of its hierarchy.
UiPlacement ResolvePlacement(const Transform &t);

// The axis-aligned box around a placed rect.
Rect ScreenBox(const UiPlacement &placement);

} // namespace engine::ui
