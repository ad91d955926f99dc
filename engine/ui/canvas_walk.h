// The walk over the part of a UI tree one sorting canvas draws, in drawing order: parents before
// children, siblings in order, inactive objects and self-sorting nested canvases skipped. Drawing
// and hit testing both walk through here, so what is hit is what is seen on top.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_space.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

struct UiNode {
  GameObject &object;
  const UiPlacement &placement;
  GroupState group;    // every group on the object and above it
  bool clipped;        // a mask above limits the node to `clip` (play-area pixels)
  Rect clip;
  bool drawsGraphics;  // false on a Mask that hides its own graphic
};

class UiVisitor {
public:
  virtual ~UiVisitor() = default;
  virtual void Visit(const UiNode &node) = 0;
};

void WalkCanvas(const Canvas &canvas, UiVisitor &visitor);

} // namespace engine::ui
