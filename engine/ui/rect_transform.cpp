/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a local position, and
 * keeps the Transform's x and y in step with them. Setters that reshape the rect run through
 * ChangeRect, which settles outside Transform writes under the old geometry, applies the change
 * and writes the subtree again. SetAnchoredPosition replaces the position outright and touches
 * just this element. Helpers that take a parentRect accept nullptr, which makes the anchors count
 * for nothing.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_space.h"

namespace engine::ui {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

} // namespace

void RectTransform::Apply(const RectDef &def) {
  ChangeRect([&] {
    anchorMin_ = def.anchorMin;
    anchorMax_ = def.anchorMax;
    pivot_ = def.pivot;
    sizeDelta_ = def.sizeDelta;
  });
  // Comes after the reshape because the image depends on the new anchors and pivot, and it
  // overrides the position ChangeRect kept.
  SetAnchoredPosition(def.anchoredPosition);
}

// --- Truth and image ------------------------------------------------------------------------

bool RectTransform::ImageMoved() const {
  // Exact comparison is intended: image_ holds the same floats WriteImage gave the Transform.
  // Until a first image exists this is false, so the stored anchoredPosition_ wins over whatever
  // the Transform holds.
  return imageWritten_ && !(transform()->localPosition().xy() == image_);
}

// Interpolates between the two anchor points by the pivot. In a parent rect with x -200 and width
// 400, anchors 0..1 and pivot 0.25 give lo -200, hi 200 and a reference x of -100.
Vec2 RectTransform::AnchorReference(const Rect *parentRect) const {
  if (!parentRect) return {};
  const Vec2 origin{parentRect->x, parentRect->y};
  const Vec2 size{parentRect->width, parentRect->height};
  const Vec2 lo = origin + Mul(anchorMin_, size);
  const Vec2 hi = origin + Mul(anchorMax_, size);
  return lo + Mul(hi - lo, pivot_);
}

Vec2 RectTransform::ResolvedAnchoredPosition(const Rect *parentRect) const {
  if (!ImageMoved()) return anchoredPosition_;
  return transform()->localPosition().xy() - AnchorReference(parentRect);
}

Vec3 RectTransform::ResolvedLocalPosition(const Rect *parentRect) const {
  const Vec3 local = transform()->localPosition();
  if (ImageMoved()) return local;
  const Vec2 p = AnchorReference(parentRect) + anchoredPosition_;
  return {p.x, p.y, local.z};
}

Rect RectTransform::RectIn(const Rect *parentRect) const {
  const Vec2 parentSize = parentRect ? Vec2{parentRect->width, parentRect->height} : Vec2{};
  // Stretched anchors add their share of the parent to sizeDelta_: in a parent 400 wide, anchors
  // 0..1 with a delta of -20 give 380, and pivot 0.5 then puts x at -190.
  const Vec2 size = Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::WriteImage(const Rect *parentRect) {
  // Resolved before anything is overwritten, so a pending outside write becomes the new anchored
  // position instead of being lost.
  anchoredPosition_ = ResolvedAnchoredPosition(parentRect);
  Vec3 local = transform()->localPosition();
  const Vec2 p = AnchorReference(parentRect) + anchoredPosition_;
  local.x = p.x;
  local.y = p.y;
  transform()->SetLocalPosition(local);
  image_ = p;
  imageWritten_ = true;
}

std::optional<Rect> RectTransform::ParentRect() const {
  const Transform *parent = transform()->parent();
  if (!parent) return std::nullopt;
  const UiPlacement placement = ResolvePlacement(*parent);
  if (!placement.hasRect) return std::nullopt;
  return placement.rect;
}

template <class F> void RectTransform::ChangeRect(F &&change) {
  const std::optional<Rect> parent = ParentRect();
  const Rect *parentRect = parent ? &*parent : nullptr;
  // Fold pending Transform writes in while the old rects still hold, so that every element
  // below keeps its anchored position through the change.
  auto fold = [](RectTransform &rt, const Rect *pr) {
    // The subtraction needs the old reference. Say a child anchored to the right edge was tweened
    // to x 150 while that edge stood at 200: it folds to -50, and once the edge moves to 300 it is
    // written at 250. Folding after the change would give -150.
    rt.anchoredPosition_ = rt.ResolvedAnchoredPosition(pr);
    // Marks the move as settled, so the write pass takes the stored anchoredPosition_ and does not
    // derive it again.
    rt.image_ = rt.transform()->localPosition().xy();
    rt.imageWritten_ = true;
  };
  ForEachBelow(*transform(), parentRect, fold);
  change();
  auto write = [](RectTransform &rt, const Rect *pr) { rt.WriteImage(pr); };
  ForEachBelow(*transform(), parentRect, write);
}

void RectTransform::ForceUpdate() {
  if (auto *c = GetComponent<Canvas>(); c && c->isRootCanvas()) {
    c->UpdateLayout();
    return;
  }
  const std::optional<Rect> parent = ParentRect();
  auto write = [](RectTransform &rt, const Rect *pr) { rt.WriteImage(pr); };
  ForEachBelow(*transform(), parent ? &*parent : nullptr, write);
}

void RectTransform::OnEnable() {
  const std::optional<Rect> parent = ParentRect();
  WriteImage(parent ? &*parent : nullptr);
}

// --- Setters --------------------------------------------------------------------------------

Vec2 RectTransform::anchoredPosition() const {
  if (!ImageMoved()) return anchoredPosition_;
  const std::optional<Rect> parent = ParentRect();
  return ResolvedAnchoredPosition(parent ? &*parent : nullptr);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetAnchorMin(Vec2 v) {
  ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
  ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  ChangeRect([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
// The anchored position is kept, so the rectangle shifts: with coinciding anchors and width 100,
// going from pivot 0.5 to 0 moves it 50 units right.
void RectTransform::SetPivot(Vec2 v) {
  ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
  ChangeRect([&] { sizeDelta_ = v; });
}

// Children need no rewrite: their images are relative to this element, and its rect does not
// depend on anchoredPosition_.
void RectTransform::SetAnchoredPosition(Vec2 v) {
  const std::optional<Rect> parent = ParentRect();
  // Written as the new truth: a pending Transform write is overridden, not folded in.
  imageWritten_ = false;
  anchoredPosition_ = v;
  WriteImage(parent ? &*parent : nullptr);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 shift = v - offsetMin();
  // Keeps the upper-right corner in place. With size 100, pivot 0.5 and position 0, taking x from
  // -50 to -70 gives shift -20, position -10 and size 120, so the far edge stays at 50.
  const Vec2 position = anchoredPosition() + Mul(shift, Vec2{1, 1} - pivot_);
  SetSizeDelta(sizeDelta_ - shift);
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 shift = v - offsetMax();
  const Vec2 position = anchoredPosition() + Mul(shift, pivot_);
  SetSizeDelta(sizeDelta_ + shift);
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const std::optional<Rect> parent = ParentRect();
  const Vec2 parentSize = parent ? Vec2{parent->width, parent->height} : Vec2{};
  Vec2 delta = sizeDelta_;
  // Solves RectIn's size for the delta: 300 units in a parent 400 wide with anchors 0..1 needs
  // -100.
  if (axis == Axis::Horizontal) delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(delta);
}

// --- Queries --------------------------------------------------------------------------------

Rect RectTransform::rect() const { return ResolvePlacement(*transform()).rect; }

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  const UiPlacement placement = ResolvePlacement(*transform());
  const Rect r = placement.rect;
  corners[0] = placement.matrix.Apply({r.x, r.y, 0});
  corners[1] = placement.matrix.Apply({r.x, r.y + r.height, 0});
  corners[2] = placement.matrix.Apply({r.x + r.width, r.y + r.height, 0});
  corners[3] = placement.matrix.Apply({r.x + r.width, r.y, 0});
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2 &local) const {
  return ResolvePlacement(*transform()).matrix.InverseXY(screen, local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const UiPlacement placement = ResolvePlacement(*transform());
  Vec2 local;
  // The inverse is tested first, because without one there is no local point to check.
  return placement.matrix.InverseXY(screen, local) && placement.rect.Contains(local);
}

std::optional<Rect> RectTransform::screenRect() const {
  const UiPlacement placement = ResolvePlacement(*transform());
  if (!placement.rootCanvas) return std::nullopt;
  return ScreenBox(placement);
}

Canvas *RectTransform::canvas() const {
  return const_cast<Canvas *>(ResolvePlacement(*transform()).rootCanvas);
}

GameObject *CreateUiObject(std::string name, Transform *parent, const RectDef &def) {
  // The parent is given at creation so that Apply can resolve the anchors against its rect.
  GameObject *object = GameObject::Create(std::move(name), parent);
  object->AddComponent<RectTransform>()->Apply(def);
  return object;
}

} // namespace engine::ui
