/*
 * Walks one canvas's tree depth first and hands each object to the visitor before its children.
 * Placement, group state and clip travel down as parameters, so what one branch changes never
 * reaches its siblings. The start takes over the placement and groups from above the canvas, but
 * no clip.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Rects that do not overlap give size 0, not a negative one: spans 0 to 10 and 20 to 30 give x0 =
// 20, x1 = 10 and width 0.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walk {
  UiVisitor &visitor;

  void Node(Transform &t, const UiPlacement &placement, GroupState group, bool clipped,
            Rect clip) {
    GameObject &object = *t.gameObject();
    if (const auto *g = object.GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled())
      group = group.With(*g);
    const auto *mask = object.GetComponent<RectMask2D>();
    if (mask && !mask->isActiveAndEnabled()) mask = nullptr;
    const auto *fullMask = dynamic_cast<const Mask *>(mask);
    visitor.Visit({object, placement, group, clipped, clip,
                   !fullMask || fullMask->showMaskGraphic});

    // Runs after Visit, so a mask limits its children but not its own graphic.
    if (mask && placement.hasRect) {
      const Rect box = ScreenBox(placement);
      clip = clipped ? Intersect(clip, box) : box;
      clipped = true;
    }
    for (Transform *child : t.children()) {
      GameObject &go = *child->gameObject();
      if (!go.activeInHierarchy()) continue;
      const auto *canvas = go.GetComponent<Canvas>();
      // A nested canvas that is switched off hides its tree; one that sorts itself draws it.
      if (canvas && (!canvas->isActiveAndEnabled() || canvas->overrideSorting)) continue;
      const UiPlacement below =
          StepPlacement(&placement, *child, go.GetComponent<RectTransform>(), canvas);
      Node(*child, below, group, clipped, clip);
    }
  }
};

} // namespace

void WalkCanvas(const Canvas &canvas, UiVisitor &visitor) {
  Transform &start = *canvas.transform();
  if (!start.gameObject()->activeInHierarchy()) return;
  const UiPlacement placement = ResolvePlacement(start);
  // Taken from the parent because Node applies the canvas object's own group; starting at the
  // object would count an alpha of 0.5 twice, as 0.25.
  const GroupState inherited =
      start.parent() ? GroupStateOf(*start.parent()->gameObject()) : GroupState{};
  Walk{visitor}.Node(start, placement, inherited, false, {});
}

} // namespace engine::ui
