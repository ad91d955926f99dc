// The interfaces a component implements to hear about its object's colliders, and the helper
// that calls them on every enabled component of an active object.
#pragma once

#include "engine/core/game_object.h"

namespace engine {

class Collider2D;

// Trigger contacts: a trigger began or stopped overlapping another collider. `other` is valid
// for the call only. Exit also comes when either collider is disabled or destroyed; a destroyed
// object's own components are not told.
class TriggerHandler {
public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter2D(Collider2D &other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D &other) { (void)other; }
};

// Presses that reach a collider because no UI element was under the finger.
class ColliderPointerHandler {
public:
  virtual ~ColliderPointerHandler() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {} // every frame while held after the press
  virtual void OnMouseUp() {}   // on release, wherever the finger is
  virtual void OnMouseUpAsButton() {} // on release over the same collider
};

// Calls `call(handler)` on each enabled component of `object` that implements H, while the
// object stays active; components added during the calls are reached too. Returns the count.
template <class H, class F> int CallHandlers(GameObject &object, F &&call) {
  const Ref<GameObject> alive(&object);
  int called = 0;
  for (size_t i = 0; alive && object.activeInHierarchy() && i < object.components().size(); ++i) {
    Component *c = object.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (H *handler = dynamic_cast<H *>(c)) {
      call(*handler);
      ++called;
    }
  }
  return called;
}

} // namespace engine
