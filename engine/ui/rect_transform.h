// Rect transforms: where a UI element sits inside its parent's rectangle.
//
// UI space. An element's local coordinates are canvas units with y up and the origin at its
// pivot, as the layouts were authored. A root canvas maps them onto the play area's pixels
// (origin top-left, y down): it stands at the screen's centre with scale (s, -s), s being its
// scale factor. So a UI object's Transform world position *is* its screen position, and
// `transform()->SetPosition(Input::pointerPosition())` puts an element under the finger.
// A root canvas should be a root object: the placement of its tree ignores its parents.
//
// Source of truth. anchoredPosition is the truth for where an element sits; the Transform's
// local x and y are its image, localPosition = anchor reference + anchoredPosition:
//   - every setter here writes the image at once, and re-derives the children whose rects
//     depend on the one it changed;
//   - a write to the Transform itself (a tween of position or localPosition, SetParent keeping
//     the world pose) is noticed, because the local position no longer equals the image last
//     written, and is folded back: anchoredPosition becomes localPosition - anchor reference.
//     So tweens may drive either the Transform or anchoredPosition;
//   - images of elements whose parent rect changed without a setter here (a canvas resized,
//     reparenting, instantiation under a new parent) are re-derived when the element is
//     enabled, by the EventSystem before input and after LateUpdate, or by ForceUpdate().
// Geometry queries (rect, corners, screen rectangle) compute from the truth and never depend on
// the image being fresh.
//
// Local scale and rotation of the Transform apply to drawing and hit tests (punches, spins).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/screen_bounds.h"

#include <optional>
#include <string>

namespace engine::ui {

class Canvas;

// The layout of one element, for builders: CreateUiObject("Play", panel, {.sizeDelta={400, 150}}).
struct RectDef {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
};

class RectTransform : public Behaviour<RectTransform>, public ScreenBounds {
public:
  enum class Axis { Horizontal, Vertical };

  void Apply(const RectDef &def);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  // The pivot's offset from the anchor reference point, in the parent's units.
  Vec2 anchoredPosition() const;
  // Edges relative to the anchors: lower-left and upper-right corners' offsets.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Makes the rect `size` long on one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space (relative to the pivot, y up).
  Rect rect() const;
  // The rect's corners in the canvas's world, which is play-area pixels (y down): the element's
  // bottom-left, top-left, top-right and bottom-right, after every scale and rotation.
  void GetWorldCorners(Vec3 corners[4]) const;
  // The screen point as a point of the rect's local space; false if the element is edge-on.
  bool ScreenPointToLocalPoint(Vec2 screen, Vec2 &local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The axis-aligned box around the corners; nothing when not under a canvas.
  std::optional<Rect> screenRect() const override;
  // The root canvas above (or on) this element, or nullptr.
  Canvas *canvas() const;

  // Re-derives the Transform images of this element and everything below it.
  void ForceUpdate();

  // --- For the layout walkers, given the parent's rect (nullptr: no parent rect).
  Vec2 AnchorReference(const Rect *parentRect) const;
  Vec2 ResolvedAnchoredPosition(const Rect *parentRect) const;
  Rect RectIn(const Rect *parentRect) const;
  Vec3 ResolvedLocalPosition(const Rect *parentRect) const;
  void WriteImage(const Rect *parentRect);
  // Calls f(rectTransform, parentRect) for `t`'s rect transform and each one below it, parents
  // first, each with its parent's rect (nullptr under an object without one). ActiveOnly skips
  // inactive subtrees, whose images are written when they are enabled.
  template <bool ActiveOnly = false, class F>
  static void ForEachBelow(Transform &t, const Rect *parentRect, F &f) {
    if (ActiveOnly && !t.gameObject()->activeInHierarchy()) return;
    RectTransform *rt = t.gameObject()->GetComponent<RectTransform>();
    Rect own;
    if (rt) {
      own = rt->RectIn(parentRect);
      f(*rt, parentRect);
    }
    for (Transform *child : t.children()) ForEachBelow<ActiveOnly>(*child, rt ? &own : nullptr, f);
  }

protected:
  void OnEnable() override;

private:
  friend class Canvas;

  std::optional<Rect> ParentRect() const;
  bool ImageMoved() const; // the Transform was written by someone else since our last image
  // Applies a change of this rect's geometry, keeping the subtree's anchored positions.
  template <class F> void ChangeRect(F &&change);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 image_{};
  bool imageWritten_ = false;
};

// A new UI object (a GameObject with a RectTransform) under `parent`.
GameObject *CreateUiObject(std::string name, Transform *parent, const RectDef &def = {});

} // namespace engine::ui
