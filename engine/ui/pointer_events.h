// What the event system tells UI components about the finger, and the interfaces through which
// it tells them. A component implements the interfaces it cares about:
//
//   class Sticker : public engine::Behaviour<Sticker>, public ui::BeginDragHandler,
//                   public ui::DragHandler, public ui::EndDragHandler { ... };
//
// An event goes to the element under the finger, or bubbles up to the nearest ancestor with a
// component that handles that kind. Every enabled component of that object that implements the
// interface is called.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace engine::ui {

struct RaycastResult {
  GameObject *gameObject = nullptr; // the top-most element under the point that takes presses
  Camera *eventCamera = nullptr;    // its canvas's camera (null for overlay canvases)
  int sortingOrder = 0;
  explicit operator bool() const { return gameObject != nullptr; }
};

// Positions are play-area pixels (origin top-left, y down). Pointers are valid during the call.
struct PointerEventData {
  Vec2 position;
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;
  Camera *pressEventCamera = nullptr; // the pressed canvas's camera; null for overlay canvases
  GameObject *pointerPress = nullptr;    // the object that took the press (handles down or click)
  GameObject *rawPointerPress = nullptr; // the element the press landed on
  GameObject *pointerDrag = nullptr;     // the object that handles dragging, if any
  RaycastResult pointerCurrentRaycast;   // what is under the finger now
  bool dragging = false;
  bool eligibleForClick = false;
  // Read back after InitializePotentialDrag: false starts the drag with the first movement
  // (a slider follows the finger at once).
  bool useDragThreshold = true;
};

class PointerDownHandler {
public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData &eventData) = 0;
};

// Sent to the object that took the press, wherever the finger lifts.
class PointerUpHandler {
public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData &eventData) = 0;
};

// Released over the object that took the press, unless a drag of another object intervened.
class PointerClickHandler {
public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData &eventData) = 0;
};

// Right after the press, before any drag; the one place that may change the event data.
class InitializePotentialDragHandler {
public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData &eventData) = 0;
};

class BeginDragHandler {
public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData &eventData) = 0;
};

// Finding the object to drag looks for this interface: implement it to be draggable.
class DragHandler {
public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData &eventData) = 0;
};

class EndDragHandler {
public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData &eventData) = 0;
};

// The element a drag was released over.
class DropHandler {
public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEventData &eventData) = 0;
};

} // namespace engine::ui
