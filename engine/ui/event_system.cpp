/*
 * Runs one press at a time from the first touch. EarlyUpdate refreshes the layouts, raycasts at
 * the finger and passes the result on through data_: a new touch goes to Press, later frames to
 * Move, and the last frame to Move and then Release. Press picks the targets and keeps them as
 * references until Forget; they belong either to the UI or to a scene collider, not to both.
 * Handlers run game code that can change those targets, so the references are read again after
 * each round of calls.
 */
#include "engine/ui/event_system.h"

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace engine::ui {

namespace {

// Finds the elements under one point during a walk of one canvas. The walk is in drawing order,
// so the last element found is the top-most.
class HitVisitor final : public UiVisitor {
public:
  // With a null list only the top-most element is kept.
  HitVisitor(Vec2 screen, std::vector<GameObject *> *all) : screen_(screen), all_(all) {}
  GameObject *top = nullptr;

  void Visit(const UiNode &node) override {
    if (!node.placement.hasRect || !node.group.blocksRaycasts) return;
    if (node.clipped && !node.clip.Contains(screen_)) return;
    Vec2 local;
    bool mapped = false;
    for (const auto &component : node.object.components()) {
      const auto *graphic = dynamic_cast<const Graphic *>(component.get());
      if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
      // The point is mapped once, for the first graphic that takes presses, and reused for the
      // others on the object.
      if (!mapped && !node.placement.matrix.InverseXY(screen_, local)) return; // edge-on
      mapped = true;
      if (!graphic->HitTest(local, node.placement.rect)) continue;
      top = &node.object;
      if (all_) all_->push_back(top);
      // One graphic is enough, so an object enters the list once however many of its graphics hold
      // the point.
      return;
    }
  }

private:
  Vec2 screen_;
  std::vector<GameObject *> *all_;
};

// Reused between raycasts: the finger is raycast every frame it is down. Main thread only.
std::vector<Canvas *> &CanvasScratch() {
  // Each raycast refills this one list, so it holds good only until the next raycast starts.
  static std::vector<Canvas *> canvases;
  return canvases;
}

RaycastResult ResultFor(GameObject *object, const Canvas &canvas) {
  return {object, canvas.eventCamera(), canvas.sortingOrder};
}

template <class H> bool Handles(const GameObject &object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto &c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H *>(c.get())) return true;
  return false;
}

// The nearest object from `from` upwards with an enabled component implementing H.
template <class H> GameObject *HandlerOf(GameObject *from) {
  // An object handles H itself before its parents are asked; a null start gives null.
  for (Transform *t = from ? from->transform() : nullptr; t; t = t->parent())
    if (Handles<H>(*t->gameObject())) return t->gameObject();
  return nullptr;
}

// An empty target is skipped silently, so callers need not check that a handler was found.
template <class H, class F> void Send(const Ref<GameObject> &target, F &&call) {
  if (GameObject *object = target.get()) CallHandlers<H>(*object, call);
}

bool IsSceneCollider(const Collider2D &collider) {
  return collider.GetComponentInParent<Canvas>(true) == nullptr;
}

} // namespace

EventSystem &EventSystem::Install(App &app) {
  EventSystem *system = app.FindService<EventSystem>();
  if (!system) system = &app.AddService(std::make_unique<EventSystem>());
  // After the event system, so that a press and the contacts it causes are seen in one frame.
  Physics2D::Install(app);
  return *system;
}

EventSystem *EventSystem::Current() {
  // Also null while no App exists, so it can be asked at that time too.
  return App::Exists() ? App::Current().FindService<EventSystem>() : nullptr;
}

RaycastResult EventSystem::Raycast(Vec2 screen) {
  std::vector<Canvas *> &canvases = CanvasScratch();
  Canvas::SortingCanvases(canvases);
  // The canvases come in drawing order, so this goes from the last drawn back and stops at the
  // first hit. The index is tested before it is decremented, so an empty list never enters the
  // loop.
  for (size_t i = canvases.size(); i-- > 0;) {
    HitVisitor visitor(screen, nullptr);
    WalkCanvas(*canvases[i], visitor);
    if (visitor.top) return ResultFor(visitor.top, *canvases[i]);
  }
  return {};
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult> &out) {
  out.clear();
  static std::vector<GameObject *> hits;
  std::vector<Canvas *> &canvases = CanvasScratch();
  Canvas::SortingCanvases(canvases);
  for (size_t i = canvases.size(); i-- > 0;) {
    hits.clear();
    HitVisitor visitor(screen, &hits);
    WalkCanvas(*canvases[i], visitor);
    // The walk finds lower elements first: hits of panel, button are added as button, panel.
    for (size_t j = hits.size(); j-- > 0;) out.push_back(ResultFor(hits[j], *canvases[i]));
  }
}

bool EventSystem::IsPointerOverGameObject() {
  return Input::touchCount() > 0 && static_cast<bool>(Raycast(Input::pointerPosition()));
}

Collider2D *EventSystem::ColliderAt(Vec2 screen) {
  const Camera *camera = Camera::main();
  if (!camera) return nullptr;
  const Vec2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  return Physics2D::OverlapPoint(world, &IsSceneCollider);
}

void EventSystem::EarlyUpdate() {
  // Comes before the raycast, which would otherwise test against last frame's rects, and before
  // the early return, so layouts are refreshed with no finger down too.
  Canvas::UpdateAllLayouts();
  if (Input::touchCount() == 0) {
    if (pressing_) Forget(); // the input was reset under a press: nobody is told
    return;
  }
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    data_.pointerCurrentRaycast = Raycast(touch.position);
    Press(touch.position);
    return;
  }
  if (!pressing_) return; // a press from before the system was installed
  // Repeated even for a still finger, since the UI may have moved under it.
  data_.pointerCurrentRaycast = Raycast(touch.position);
  // Runs on the release frame too, so the last movement reaches the drag handler before Release
  // ends the drag. held is false then, which keeps OnMouseDrag from a lifted finger.
  Move(touch.position, touch.deltaPosition, touch.phase != TouchPhase::Ended);
  if (touch.phase == TouchPhase::Ended) Release();
}

void EventSystem::LateUpdate() { Canvas::UpdateAllLayouts(); }

// The raw pointers in data_ do not follow the references by themselves, so this must run before
// data_ is passed to handlers.
void EventSystem::SyncData() {
  data_.pointerPress = press_.get();
  data_.rawPointerPress = rawPress_.get();
  data_.pointerDrag = drag_.get();
}

// Sends no events, so whatever is due must be sent before it. The positions and the last raycast
// stay in data_.
void EventSystem::Forget() {
  pressing_ = false;
  press_.Reset();
  rawPress_.Reset();
  drag_.Reset();
  colliderPress_.Reset();
  data_.dragging = false;
  data_.eligibleForClick = false;
  data_.useDragThreshold = true;
  SyncData();
}

void EventSystem::Press(Vec2 position) {
  // Also turns useDragThreshold back on, so a handler that switched it off did so for its own
  // press only.
  Forget();
  pressing_ = true;
  data_.position = position;
  data_.delta = {}; // the distance from the last press is no movement
  data_.pressPosition = position;
  data_.eligibleForClick = true;
  const RaycastResult hit = data_.pointerCurrentRaycast;
  data_.pressEventCamera = hit.eventCamera;

  if (!hit) {
    colliderPress_ = ColliderAt(position);
    if (Collider2D *collider = colliderPress_.get())
      CallHandlers<ColliderPointerHandler>(*collider->gameObject(),
                                           [](ColliderPointerHandler &h) { h.OnMouseDown(); });
    return;
  }
  rawPress_ = hit.gameObject;
  GameObject *down = HandlerOf<PointerDownHandler>(hit.gameObject);
  // Without a down handler, press_ is a click handler that is sent no OnPointerDown but can still
  // get the up and the click.
  press_ = down ? down : HandlerOf<PointerClickHandler>(hit.gameObject);
  drag_ = HandlerOf<DragHandler>(hit.gameObject);
  SyncData();
  if (down)
    CallHandlers<PointerDownHandler>(*down,
                                     [this](PointerDownHandler &h) { h.OnPointerDown(data_); });
  SyncData();
  // Sent before the first Move, so a handler can still switch useDragThreshold off for this drag.
  Send<InitializePotentialDragHandler>(
      drag_, [this](InitializePotentialDragHandler &h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(Vec2 position, Vec2 delta, bool held) {
  data_.position = position;
  data_.delta = delta;
  if (Collider2D *collider = colliderPress_.get(); collider && held) {
    // A finger that travelled is a swipe (a page turn), not a press of the button it began on.
    if (Vec2::Distance(position, data_.pressPosition) >= pixelDragThreshold)
      data_.eligibleForClick = false;
    // Sent on every held frame, whether or not the finger moved, unlike OnDrag below.
    CallHandlers<ColliderPointerHandler>(*collider->gameObject(),
                                         [](ColliderPointerHandler &h) { h.OnMouseDrag(); });
  }
  // A collider press ends here, as Press gave it no drag target.
  if (!drag_) return;
  const bool moved = !(delta == Vec2{});
  if (!data_.dragging) {
    // A press at (100, 100) with the finger now at (106, 108) is 10 pixels away, which reaches the
    // default threshold and begins the drag.
    const bool start = data_.useDragThreshold
                           ? Vec2::Distance(position, data_.pressPosition) >= pixelDragThreshold
                           : moved;
    if (!start) return;
    if (press_.get() != drag_.get()) {
      // Dragging something else (a strip holding this button) takes the press away.
      SyncData();
      // Must precede the reset, because Send finds the object through press_.
      Send<PointerUpHandler>(press_, [this](PointerUpHandler &h) { h.OnPointerUp(data_); });
      data_.eligibleForClick = false;
      press_.Reset();
      rawPress_.Reset();
    }
    // Set before the call so that OnBeginDrag already sees the drag as on; Release also needs it
    // to send the drop and the end.
    data_.dragging = true;
    SyncData();
    Send<BeginDragHandler>(drag_, [this](BeginDragHandler &h) { h.OnBeginDrag(data_); });
  }
  // The frame that begins a drag gets here as well, so OnDrag can follow OnBeginDrag at once.
  if (!moved) return;
  SyncData();
  Send<DragHandler>(drag_, [this](DragHandler &h) { h.OnDrag(data_); });
}

void EventSystem::Release() {
  GameObject *over = data_.pointerCurrentRaycast.gameObject;
  SyncData();
  if (GameObject *pressed = press_.get()) {
    Send<PointerUpHandler>(press_, [this](PointerUpHandler &h) { h.OnPointerUp(data_); });
    // The nearest click handler under the finger must be the pressed object itself. A child that
    // took the press without handling clicks therefore gives its clickable parent no click.
    if (data_.eligibleForClick && press_ && HandlerOf<PointerClickHandler>(over) == pressed) {
      SyncData();
      Send<PointerClickHandler>(press_,
                                [this](PointerClickHandler &h) { h.OnPointerClick(data_); });
    }
  }
  if (data_.dragging && drag_) {
    SyncData();
    const Ref<GameObject> target(HandlerOf<DropHandler>(over));
    // Comes before OnEndDrag, so the drop handler still finds the dragged object in pointerDrag.
    Send<DropHandler>(target, [this](DropHandler &h) { h.OnDrop(data_); });
    SyncData();
    Send<EndDragHandler>(drag_, [this](EndDragHandler &h) { h.OnEndDrag(data_); });
  }
  if (const Ref<Collider2D> collider = colliderPress_; collider) {
    CallHandlers<ColliderPointerHandler>(*collider->gameObject(),
                                         [](ColliderPointerHandler &h) { h.OnMouseUp(); });
    // Looks the collider up afresh at the release point; Move has cleared eligibleForClick if the
    // finger travelled.
    if (collider && data_.eligibleForClick && ColliderAt(data_.position) == collider.get())
      CallHandlers<ColliderPointerHandler>(
          *collider->gameObject(), [](ColliderPointerHandler &h) { h.OnMouseUpAsButton(); });
  }
  Forget();
}

} // namespace engine::ui
