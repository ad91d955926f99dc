// The event system: the service that turns the finger into UI events (pointer_events.h) and,
// where no UI element is under the finger, into presses on 2D colliders of scene objects
// (ColliderPointerHandler in physics2d/contact_handlers.h).
//
// Each frame, at the services' early step (after input, before Update):
//   1. the rect transforms' images are brought up to date (and again after LateUpdate);
//   2. the UI is raycast at the finger: every active sorting canvas in drawing order (sorting
//      order, then the order they were enabled), and inside one canvas hierarchy order, so the
//      element drawn last wins. An element is hit when one of its enabled graphics with
//      raycastTarget holds the point, its canvas groups all block raycasts and every mask above
//      it holds the point too;
//   3. a press goes down (bubbling to the nearest ancestor handling PointerDown, else the one
//      handling PointerClick), the nearest DragHandler gets InitializePotentialDrag; with no UI
//      under the finger the top-most scene collider (Physics2D::OverlapPoint, through the main
//      camera) gets OnMouseDown;
//   4. while held: the drag begins once the finger is pixelDragThreshold play-area pixels from
//      the press point (or with the first movement when the handler turned useDragThreshold
//      off); a drag of another object than the pressed one takes the press away (it hears
//      PointerUp, and no click follows). Drag comes every frame the finger moves;
//   5. on release: PointerUp to the pressed object, Click when the finger is over the same
//      object, Drop on the element under the finger (bubbling) if dragging, then EndDrag. A
//      pressed collider hears OnMouseUp, and OnMouseUpAsButton when the finger is over it
//      still and never went pixelDragThreshold from the press point (a swipe is no press).
//
// Install it once per App, before the game's own services:
//   engine::ui::EventSystem::Install(app); // adds Physics2D after it too
#pragma once

#include "engine/app/service.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

#include <vector>

namespace engine {
class App;
class Collider2D;
class GameObject;
} // namespace engine

namespace engine::ui {

class Canvas;

class EventSystem final : public Service {
public:
  static constexpr float kDefaultDragThreshold = 10; // play-area pixels

  // Adds the event system and then the 2D contact service, unless the App has them.
  static EventSystem &Install(App &app);
  static EventSystem *Current(); // null when not installed

  float pixelDragThreshold = kDefaultDragThreshold;

  // The top-most UI element under a screen point that takes presses; empty when none.
  static RaycastResult Raycast(Vec2 screen);
  // Every UI element under the point that takes presses, top-most first, into a reused buffer.
  static void RaycastAll(Vec2 screen, std::vector<RaycastResult> &out);
  // Whether the finger is down (or lifting this frame) over a UI element that takes presses,
  // as the UI stands now. With the finger up it reads false.
  static bool IsPointerOverGameObject();
  // The top-most collider of a scene object (not under a canvas) under a screen point, through
  // the main camera; nullptr without a camera or a collider there.
  static Collider2D *ColliderAt(Vec2 screen);

  // The current press, for tools and tests; raw pointers are refreshed at every dispatch.
  const PointerEventData &pointerEventData() const { return data_; }
  bool pressing() const { return pressing_; }

  void EarlyUpdate() override;
  void LateUpdate() override;

private:
  void Press(Vec2 position);
  void Move(Vec2 position, Vec2 delta, bool held);
  void Release();
  void Forget();
  void SyncData(); // copies the live references into data_

  PointerEventData data_;
  bool pressing_ = false;
  Ref<GameObject> press_;    // handles down or click
  Ref<GameObject> rawPress_; // the element the press landed on
  Ref<GameObject> drag_;
  Ref<Collider2D> colliderPress_;
};

} // namespace engine::ui
