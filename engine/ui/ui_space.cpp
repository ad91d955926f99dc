/*
 * Composes placements from parent to child. ResolvePlacement recurses up to the root and applies
 * StepPlacement on the way back, so each step receives a finished parent placement. ScreenBox then
 * reduces a placed rect to its bounds.
 */
#include "engine/ui/ui_space.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

UiPlacement StepPlacement(const UiPlacement *parent, const Transform &t, const RectTransform *rt,
                          const Canvas *canvas) {
  UiPlacement out;
  // Only the topmost canvas comes here, and its own transform is ignored; a canvas nested under
  // another is placed like an ordinary element.
  if (canvas && !(parent && parent->rootCanvas)) {
    // A root canvas covers the screen: its centre at the screen's centre, y flipped so that
    // local space is y up while the screen is y down.
    const float s = canvas->ScaleFactorAsRoot();
    const Vec2 screen = canvas->screenSize;
    const Vec2 size = screen / s;
    // For a 1080 x 1920 screen at scale 2 the rect is {-270, -480, 540, 960}, and its corner (270,
    // 480) lands on (1080, 0), the top right of the screen.
    out.matrix = UiMatrix::TRS({screen.x / 2, screen.y / 2, 0}, Quat::Identity(), {s, -s, 1});
    out.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    out.hasRect = true;
    out.rootCanvas = canvas;
    return out;
  }
  // Stays null under a parent without a rect, even if an ancestor further up has one.
  const Rect *parentRect = parent && parent->hasRect ? &parent->rect : nullptr;
  const Vec3 local = rt ? rt->ResolvedLocalPosition(parentRect) : t.localPosition();
  const UiMatrix own = UiMatrix::TRS(local, t.localRotation(), t.localScale());
  out.matrix = parent ? parent->matrix * own : own;
  if (rt) {
    out.rect = rt->RectIn(parentRect);
    out.hasRect = true;
  }
  out.rootCanvas = parent ? parent->rootCanvas : nullptr;
  return out;
}

UiPlacement ResolvePlacement(const Transform &t) {
  const GameObject *object = t.gameObject();
  const auto *rt = object->GetComponent<RectTransform>();
  const auto *canvas = object->GetComponent<Canvas>();
  if (const Transform *parent = t.parent()) {
    const UiPlacement above = ResolvePlacement(*parent);
    return StepPlacement(&above, t, rt, canvas);
  }
  return StepPlacement(nullptr, t, rt, canvas);
}

Rect ScreenBox(const UiPlacement &placement) {
  const Rect r = placement.rect;
  const Vec2 corners[4] = {placement.matrix.ApplyXY({r.x, r.y}),
                           placement.matrix.ApplyXY({r.x + r.width, r.y}),
                           placement.matrix.ApplyXY({r.x + r.width, r.y + r.height}),
                           placement.matrix.ApplyXY({r.x, r.y + r.height})};
  Vec2 lo = corners[0], hi = corners[0];
  // The y flip and rotations change which corner is outermost, so all four are compared.
  for (const Vec2 &c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace engine::ui
